// The words the windows and the command line give to what the link reports.

#include "link/link_messages.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

// Builds an AppState whose texts come from the language file installed under KRV_BIN_DIR. Index 2
// loads the Chinese file and every other index loads the English one, so the expectations below
// are the shipped wording.
AppState ShippedTexts(std::int16_t language) {
    AppState app;
    app.LanguageIndex = language;
    app.texts.Load(std::string(KRV_BIN_DIR) +
                   (language == 2 ? "/language/chinese.ini" : "/language/english.ini"));
    return app;
}

// Each notice is rendered for a radio that reports model KRV999. The WrongModel text shows KRV660
// for the PC and KRV999 for the radio, on lines joined by CRLF. Among these cases only WrongBand
// is expected to carry the Warning icon.
TEST(LinkMessages, NoticesInBothLanguages) {
    RadioIdentity radio;
    radio.Model = "KRV999";
    const struct Case {
        LinkNotice notice;
        std::int16_t language;
        std::string text;
        MessageIcon icon;
    } cases[] = {
        {LinkNotice::WrongModel, 1,
         "Model type is wrong. Overwrite?\r\nPC is KRV660\r\nRadio is KRV999", MessageIcon::None},
        {LinkNotice::WrongModel, 2, "机型类型错误。\r\nPC is KRV660\r\nRadio is KRV999",
         MessageIcon::None},
        {LinkNotice::WrongVersion, 1, "Version is wrong. Overwrite?", MessageIcon::None},
        {LinkNotice::WrongBand, 1, "Frequencys is wrong!", MessageIcon::Warning},
        {LinkNotice::WrongBand, 2, "频段类型错误！", MessageIcon::Warning},
        {LinkNotice::RadioKilled, 1, "Radio is killed,can't be written!", MessageIcon::None},
        {LinkNotice::RadioStunned, 2, "对讲机被遥晕，不能写入！", MessageIcon::None},
        {LinkNotice::PortUnavailable, 1,
         "The serial port cannot be opened. Check the port setting and the programming cable.",
         MessageIcon::None},
    };
    for (const Case& c : cases) {
        const LinkMessage message = NoticeMessage(ShippedTexts(c.language), c.notice, radio);
        EXPECT_EQ(message.text, c.text);
        // The expected text is streamed on failure, so a wrong icon names the case it came from.
        EXPECT_EQ(message.icon, c.icon) << c.text;
    }
}

// A port that will not open for lack of rights or because another program holds it says so, names
// the port and, for the rights, how to get them.
TEST(LinkMessages, PortRefusalsNameThePortAndTheRemedy) {
    const struct Case {
        LinkNotice notice;
        std::int16_t language;
        std::string device; // empty: COM33
        std::vector<std::string> parts;
    } cases[] = {
        {LinkNotice::PortPermissionDenied,
         1,
         "",
         {"serial port COM33 cannot be opened: permission denied", "package",
          "sudo adduser $USER dialout", "log in again"}},
        {LinkNotice::PortPermissionDenied,
         2,
         "/dev/pts/4",
         {"无法打开串口 /dev/pts/4：没有权限", "dialout", "重新登录"}},
        {LinkNotice::PortInUse,
         1,
         "/dev/pts/4",
         {"The serial port /dev/pts/4 is in use by another program."}},
        {LinkNotice::PortInUse, 2, "", {"串口 COM33 正被另一个程序使用"}},
    };
    for (const Case& c : cases) {
        AppState app = ShippedTexts(c.language);
        // The port number stays 33 while the device varies. With an empty device the expected
        // texts name COM33; with a device path they name that path.
        app.ComPortNumber = 33;
        app.comDevice = c.device;
        // An empty radio identity is passed, so the texts checked here depend only on the port
        // settings and the language.
        const LinkMessage message = NoticeMessage(app, c.notice, {});
        // Only substrings are checked, and each part must appear somewhere in the text, so the
        // wording around them may change.
        for (const std::string& part : c.parts)
            EXPECT_NE(message.text.find(part), std::string::npos) << message.text << "\n" << part;
        // Every refusal, in either language, carries the Warning icon.
        EXPECT_EQ(message.icon, MessageIcon::Warning);
    }
}

TEST(LinkMessages, ResultsAndQuestions) {
    const AppState english = ShippedTexts(1);
    const AppState chinese = ShippedTexts(2);
    // An absent result message becomes "(none)", so a case without a message box compares as a
    // string. The address defaults to -1 for outcomes that name no address.
    const auto text = [](const AppState& app, LinkOperation operation, LinkOutcome outcome,
                         int address = -1) {
        const auto message = ResultMessage(app, {operation, outcome, address});
        return message ? message->text : std::string("(none)");
    };
    // Success and failure texts are compared with entries 2004 to 2008 of the loaded file rather
    // than with literals, so these checks follow the file's wording.
    EXPECT_EQ(text(english, LinkOperation::Read, LinkOutcome::Succeeded),
              english.texts.GetLanguageText(2004));
    EXPECT_EQ(text(english, LinkOperation::Write, LinkOutcome::Succeeded),
              english.texts.GetLanguageText(2005));
    // A successful message read produces no message at all, unlike a successful read or write.
    EXPECT_EQ(text(english, LinkOperation::MessageRead, LinkOutcome::Succeeded), "(none)");
    EXPECT_EQ(text(english, LinkOperation::Read, LinkOutcome::Failed),
              english.texts.GetLanguageText(2006));
    EXPECT_EQ(text(english, LinkOperation::Write, LinkOutcome::Failed),
              english.texts.GetLanguageText(2007));
    EXPECT_EQ(text(english, LinkOperation::MessageRead, LinkOutcome::Failed),
              english.texts.GetLanguageText(2008));
    // The read-back names the first address that differs.
    EXPECT_EQ(text(english, LinkOperation::Write, LinkOutcome::VerifyMismatch, 0x0805),
              "Writing data to the radio failed: reading it back found other data in the radio "
              "at address 0x0805. Write it again.");
    // The Chinese text is checked only for the address, written as four upper-case hex digits
    // after 0x, the same form as 0x0805 in the English text.
    EXPECT_NE(
        text(chinese, LinkOperation::Write, LinkOutcome::VerifyMismatch, 0x23EF).find("0x23EF"),
        std::string::npos);
    EXPECT_EQ(ResultMessage(english, {LinkOperation::Write, LinkOutcome::Failed})->icon,
              MessageIcon::Warning);

    // The confirmation joins the operation's text and the continue question with CRLF.
    EXPECT_EQ(ConfirmationQuestion(chinese, LinkOperation::Write),
              "向对讲机写入数据。\r\n是否继续？");
    EXPECT_EQ(ConfirmationQuestion(english, LinkOperation::Read),
              "Read data from radio.\r\nDo you wish continue?");
    EXPECT_EQ(RetryQuestion(english), english.texts.GetLanguageText(2003));
    // The Chinese retry question is checked only for being non-empty.
    EXPECT_FALSE(RetryQuestion(chinese).empty());
}

} // namespace
} // namespace krv
