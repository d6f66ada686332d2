// A recording's file kept in memory: made whole, it is what a test reads;
// for the core and the widget tests alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roll_recorder.h"

class MemorySink : public RecordingSink {
public:
    explicit MemorySink(std::vector<std::uint8_t> &file, int scale = 1) : file_(file), scale_(scale) {}
    int Scale() const override { return scale_; }
    bool Write(const std::uint8_t *bytes, std::size_t size) override
    {
        written_.insert(written_.end(), bytes, bytes + size);
        return true;
    }
    void Commit() override { file_ = written_; }
    void Cancel() override { written_.clear(); }
    std::string FailureMessage(const std::string &why) const override { return why; }

private:
    std::vector<std::uint8_t> &file_;
    std::vector<std::uint8_t> written_;
    int scale_;
};
