#include "download_sink.h"

#include "page_bridge.h"
#include "user_texts.h"

bool DownloadSink::Write(const std::uint8_t *bytes, std::size_t size)
{
    bytes_.insert(bytes_.end(), bytes, bytes + size);
    return true;
}

void DownloadSink::Commit()
{
    OfferDownload(DesignedText(UserTextFor("dialog.record.file")).c_str(), "image/gif", bytes_.data(), bytes_.size());
    Cancel();
}

void DownloadSink::Cancel()
{
    std::vector<std::uint8_t>().swap(bytes_);
}

std::string DownloadSink::FailureMessage(const std::string &why) const
{
    return why;  // memory does not fail: the stream itself could not go on
}
