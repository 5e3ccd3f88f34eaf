/*
 * Turns link notices, the retry and confirmation questions, and connection results into texts in
 * the program's language. Numbered texts come from app.texts. The built-in messages are looked up
 * by the language index. A port name or an address is put into the first "%1" of a text.
 * ResultMessage chooses by outcome first and then by operation, so a failure has one text per
 * operation.
 */
#include "link/link_messages.h"

#include "app/built_in_messages.h"

#include <cstdio>

namespace krv {
namespace {

// Language keys (section OTHER) of the link's messages.
constexpr int kPortUnavailableKey = 2002;
constexpr int kNoAnswerKey = 2003;
constexpr int kReadDoneKey = 2004;
constexpr int kWriteDoneKey = 2005;
constexpr int kReadFailedKey = 2006;
constexpr int kWriteFailedKey = 2007;
constexpr int kMessageReadFailedKey = 2008;
constexpr int kVerifyMismatchKey = 2030; // "... at address %1."
constexpr int kPortPermissionKey = 2031; // "The serial port %1 cannot be opened: permission ..."
constexpr int kPortInUseKey = 2032;      // "The serial port %1 is in use by another program."

std::string BuiltIn(const AppState& app, BuiltInMessage entry) {
    return BuiltInMessages(entry, app.LanguageIndex);
}

// The address is cut to 16 bits and printed as four uppercase hex digits, so 0x1A3 gives "0x01A3".
// The 8-byte buffer holds those six characters and the terminator.
std::string Hex4(int address) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(address) & 0xFFFFu);
    return text;
}

// The text with its first "%1" replaced.
std::string Filled(std::string text, const std::string& value) {
    // Only the first "%1" is replaced; a text without one comes back unchanged.
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// The port as the user chose it: the typed device, else its COM name.
std::string PortName(const AppState& app) {
    // A typed device path wins. With none typed, port number 3 gives "COM3".
    return app.comDevice.empty() ? "COM" + std::to_string(app.ComPortNumber) : app.comDevice;
}

// Every operation other than Read and Write gets the message-read failure text.
int FailureKey(LinkOperation operation) {
    switch (operation) {
    case LinkOperation::Read:
        return kReadFailedKey;
    case LinkOperation::Write:
        return kWriteFailedKey;
    default:
        return kMessageReadFailedKey;
    }
}

} // namespace

LinkMessage NoticeMessage(const AppState& app, LinkNotice notice, const RadioIdentity& radio) {
    switch (notice) {
    case LinkNotice::PortUnavailable:
        return {app.texts.GetLanguageText(kPortUnavailableKey)};
    case LinkNotice::PortPermissionDenied:
        return {Filled(app.texts.GetLanguageText(kPortPermissionKey), PortName(app)),
                MessageIcon::Warning};
    case LinkNotice::PortInUse:
        return {Filled(app.texts.GetLanguageText(kPortInUseKey), PortName(app)),
                MessageIcon::Warning};
    // Adds two CR LF lines that set the program's model text against the model the radio reported.
    case LinkNotice::WrongModel:
        return {BuiltIn(app, BuiltInMessage::WrongModel) + "\r\nPC is " + app.modelText +
                "\r\nRadio is " + radio.Model};
    case LinkNotice::WrongVersion:
        return {BuiltIn(app, BuiltInMessage::WrongVersion)};
    case LinkNotice::WrongBand:
        return {BuiltIn(app, BuiltInMessage::WrongBand), MessageIcon::Warning};
    case LinkNotice::RadioKilled:
        return {BuiltIn(app, BuiltInMessage::RadioKilled)};
    case LinkNotice::RadioStunned:
        return {BuiltIn(app, BuiltInMessage::RadioStunned)};
    }
    // Reached only for a value outside the listed notices: empty text and no icon.
    return {};
}

std::string RetryQuestion(const AppState& app) {
    return app.texts.GetLanguageText(kNoAnswerKey);
}

std::string ConfirmationQuestion(const AppState& app, LinkOperation operation) {
    // Every operation except Write, a message read included, gets the read confirmation.
    return BuiltIn(app, operation == LinkOperation::Write ? BuiltInMessage::WriteConfirmation
                                                          : BuiltInMessage::ReadConfirmation);
}

std::optional<LinkMessage> ResultMessage(const AppState& app, const LinkResult& result) {
    switch (result.outcome) {
    case LinkOutcome::Succeeded:
        if (result.operation == LinkOperation::Read)
            return LinkMessage{app.texts.GetLanguageText(kReadDoneKey), MessageIcon::Information};
        if (result.operation == LinkOperation::Write)
            return LinkMessage{app.texts.GetLanguageText(kWriteDoneKey), MessageIcon::Information};
        // A successful message read, or any other operation, gets no message here.
        return std::nullopt;
    case LinkOutcome::VerifyMismatch:
        return LinkMessage{
            Filled(app.texts.GetLanguageText(kVerifyMismatchKey), Hex4(result.address)),
            MessageIcon::Warning};
    // Leaves the switch to use the per-operation failure text below, with a warning icon.
    case LinkOutcome::Failed:
        break;
    }
    return LinkMessage{app.texts.GetLanguageText(FailureKey(result.operation)),
                       MessageIcon::Warning};
}

} // namespace krv
