#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"

#include <stdexcept>

namespace krv {

struct ChannelRecord;

// The encoders' sections, in the order the bulk encode runs them.
enum class CodecSection {
    Scan,
    Alert,
    Frequency,
    Option,
    FiveTone,
    TwoTone,
    Dtmf,
    DtmfContactBook
};

// Receives what the encoders write while the automatic test records change marks.
class AutoTestRecorder {
public:
    virtual ~AutoTestRecorder() = default;
    virtual bool SectionSelected(CodecSection section) const = 0;
    // Marks every 16-byte block from start / 16 to (start + length - 1) / 16.
    virtual void MarkWrittenRange(int start, int length) = 0;
    // One row of the production channel sheet, for each regular channel the channel encoder writes.
    virtual void AddChannelRow(const ChannelRecord& /*record*/) {}
};

// What every section encoder and decoder is given besides the codeplug itself.
struct CodecEnv {
    const AppState& app;
    MessageSink& messages;
    AutoTestRecorder* autoTest = nullptr; // set only while the automatic test runs

    // Reports a range an encoder of `section` has just written, when the automatic test wants it.
    void Report(CodecSection section, int start, int length) const {
        if (autoTest && autoTest->SectionSelected(section))
            autoTest->MarkWrittenRange(start, length);
    }
    void ReportChannelRow(const ChannelRecord& record) const {
        if (autoTest && autoTest->SectionSelected(CodecSection::Frequency))
            autoTest->AddChannelRow(record);
    }
};

// Thrown by an encoder for a record value it cannot encode (a bad hexadecimal digit, a number out
// of byte range); the bulk encode turns it into the message "<encoder name>Error".
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace krv
