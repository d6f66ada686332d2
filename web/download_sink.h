// A recorded roll in the browser: its bytes kept in memory and offered as a
// download once the recording is made whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roll_recorder.h"

class DownloadSink : public RecordingSink {
public:
    bool Write(const std::uint8_t *bytes, std::size_t size) override;
    void Commit() override;
    void Cancel() override;
    std::string FailureMessage(const std::string &why) const override;

private:
    std::vector<std::uint8_t> bytes_;
};
