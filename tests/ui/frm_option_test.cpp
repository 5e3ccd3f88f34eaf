// The function settings window: how each list shows and stores its field, the work-mode and
// channel-mode reactions, the power-on message and password, OK and Cancel.

#include "app/language_choice.h"
#include "codeplug/codeplug.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/editors/frm_option.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using krv::Codeplug;
using krv::FrmOption;
using krv::OptionSettings;

namespace {

// Checks FrmOption, which edits codeplug_.settings.option and two flags kept on the codeplug
// itself. Channel tables are built from number and validity pairs, and init gives every test the
// same unsorted mixed table, work mode 1, the message Welcome and a one-NUL password. Lists are
// driven through Choose, which also emits activated so the dialog's handlers run as on a click,
// and typed keys go to whichever widget has the focus. OptionEditBuffer shows what the dialog
// holds before OK, and Stored shows what OK or Cancel left in the codeplug.
struct Channel {
    int number;
    // Copied into the record's Valid field; channels with 0 are left out of the channel list, as
    // channel 7 of kMixedChannels shows.
    int valid;
};

// A table holding the given channels, in the given order.
krv::ChannelTable Channels(const std::vector<Channel>& channels) {
    krv::ChannelTable table;
    for (const Channel& channel : channels) {
        // ChannelCount is used as the index and then advanced, so after the loop it equals the
        // number of channels given.
        auto& entry = table.entries[static_cast<std::size_t>(table.ChannelCount++)];
        entry = krv::NewChannelRecord(channel.number);
        entry.Valid = static_cast<std::int16_t>(channel.valid);
    }
    return table;
}

// Unsorted on purpose of the checks: 7 is invalid, 201 and 202 are listed as PA and PB in the
// all-channel mode, and 203 never appears in any list.
const std::vector<Channel> kMixedChannels = {{203, 1}, {1, 1},   {5, 1},   {7, 0},  {22, 1},
                                             {23, 1},  {150, 1}, {201, 1}, {202, 1}};

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// The user picks an entry, as a click in the drop-down does.
void Choose(QComboBox& box, const QString& text) {
    // A missing entry aborts the run with the list's name rather than choosing nothing.
    const int index = box.findText(text);
    if (index < 0)
        qFatal("no entry %s in %s", qPrintable(text), qPrintable(box.objectName()));
    box.setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction, so
    // it is emitted here to reach handlers connected to it.
    emit box.activated(index);
}

// No range check: the caller passes an index the list has.
void Choose(QComboBox& box, int index) {
    box.setCurrentIndex(index);
    emit box.activated(index);
}

// Types into whichever control has the focus, one key at a time, as the focus moves.
void Type(const QString& text) {
    // Each character goes to the current focus widget in turn, so text spreads over the message
    // boxes only as far as the dialog moves the focus after each accepted key; only ASCII is typed
    // this way, as toLatin1 is used.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

class FrmOptionTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    Codeplug codeplug_;
    std::unique_ptr<FrmOption> dialog_;

    void Open() { dialog_ = std::make_unique<FrmOption>(app_, codeplug_); }

    // Defaults to QComboBox, the kind most lookups here need.
    template <class T = QComboBox> T& Find(const char* name) const {
        auto* control = dialog_->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", name);
        return *control;
    }

    // The seven power-on message boxes are numbered 1 to 7.
    QLineEdit& MessageBox(int k) const {
        return Find<QLineEdit>(qPrintable(QString("txtMessage%1").arg(k)));
    }

    void ClickOk() { QTest::mouseClick(&Find<QPushButton>("CommandOK"), Qt::LeftButton); }

    // What OK or Cancel left in the codeplug, as opposed to the dialog's edit buffer.
    const OptionSettings& Stored() const { return codeplug_.settings.option; }

private slots:
    void initTestCase() { krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1); }

    void init() {
        codeplug_ = Codeplug{};
        codeplug_.channels = Channels(kMixedChannels);
        OptionSettings& option = codeplug_.settings.option;
        option.Option1702 = 1;
        option.PowerOnMessage.Assign("Welcome");
        // A single NUL, so the password box starts empty.
        option.PowerOnPassword.Assign(std::string(1, '\0'));
    }

    void cleanup() { dialog_.reset(); }

    void workModeZeroOpensAsFirstEntryAndSavesAsOne() {
        codeplug_.settings.option.Option1702 = 0;
        Open();
        QCOMPARE(Find("cmbOption1702").currentIndex(), 0);
        QVERIFY(Find("cmbOption1796").isHidden());
        ClickOk();
        // List index 0 stores 1, so a stored 0 is shown as the first entry and written back as 1.
        QCOMPARE(Stored().Option1702, 1);
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    }

    void workModeCouplesDisplayAndWatchLists() {
        codeplug_.settings.option.Option1796 = 1; // kept while the first work mode shows
        Open();
        QComboBox& watch = Find("cmbOption1796");
        QComboBox& display = Find("cmbOption1703");

        // Index 1 stores 2, forces Option1703 to 1 with its list disabled, and reveals the watch
        // list.
        Choose(Find("cmbOption1702"), 1);
        QCOMPARE(dialog_->OptionEditBuffer().Option1702, 2);
        QCOMPARE(dialog_->OptionEditBuffer().Option1703, 1);
        QCOMPARE(display.currentIndex(), 1);
        QVERIFY(!display.isEnabled());
        QVERIFY(!watch.isHidden());
        Choose(watch, 1);
        QCOMPARE(dialog_->OptionEditBuffer().Option1796, 1);

        // Going back to the first work mode resets Option1703 and Option1796 to 0 and hides the
        // watch list again.
        Choose(Find("cmbOption1702"), 0);
        QCOMPARE(dialog_->OptionEditBuffer().Option1702, 1);
        QCOMPARE(dialog_->OptionEditBuffer().Option1703, 0);
        QCOMPARE(dialog_->OptionEditBuffer().Option1796, 0);
        QVERIFY(display.isEnabled());
        QVERIFY(watch.isHidden());
        QCOMPARE(watch.currentIndex(), 0);
    }

    void secondWorkModeOpensWithItsWatchList() {
        codeplug_.settings.option.Option1702 = 2;
        codeplug_.settings.option.Option1703 = 1;
        codeplug_.settings.option.Option1796 = 1;
        Open();
        QCOMPARE(Find("cmbOption1702").currentIndex(), 1);
        QVERIFY(!Find("cmbOption1796").isHidden());
        QCOMPARE(Find("cmbOption1796").currentIndex(), 1);
        QVERIFY(!Find("cmbOption1703").isEnabled());
    }

    // Mode 0 lists valid channels 1 to 22, mode 1 lists every valid one up to PB; an unknown mode,
    // or a table with nothing to list, offers the single entry 0.
    void channelListOffersValidChannelsOfTheMode_data() {
        QTest::addColumn<int>("ExtendedChannels");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("channels 1 to 22") << 0 << false << QStringList{"1", "5", "22"};
        QTest::newRow("all channels")
            << 1 << false << QStringList{"1", "5", "22", "23", "150", "PA", "PB"};
        QTest::newRow("unknown mode") << 2 << false << QStringList{"0"};
        QTest::newRow("no channel") << 1 << true << QStringList{"0"};
    }

    void channelListOffersValidChannelsOfTheMode() {
        QFETCH(int, ExtendedChannels);
        QFETCH(bool, empty);
        QFETCH(QStringList, expected);
        if (empty)
            codeplug_.channels = Channels({{203, 1}});
        codeplug_.settings.option.ExtendedChannels = static_cast<std::int16_t>(ExtendedChannels);
        Open();
        QCOMPARE(Items(Find("cmbOptionChannel")), expected);
    }

    // The stored value is the shown number minus one (channel 5 is 4, 150 is 149), with PA stored
    // as 200 and PB as 201; a stored value with no listed channel shows the first entry.
    void channelShowsAndStoresItsText_data() {
        QTest::addColumn<int>("OptionChannel");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("stored");
        QTest::newRow("PA") << 200 << "PA"
                            << "PB" << 201;
        QTest::newRow("PB") << 201 << "PB"
                            << "PA" << 200;
        QTest::newRow("channel 5") << 4 << "5"
                                   << "150" << 149;
        QTest::newRow("missing channel") << 99 << "1"
                                         << "23" << 22;
    }

    void channelShowsAndStoresItsText() {
        QFETCH(int, OptionChannel);
        QFETCH(QString, shown);
        QFETCH(QString, chosen);
        QFETCH(int, stored);
        codeplug_.settings.option.ExtendedChannels = 1;
        codeplug_.settings.option.OptionChannel = static_cast<std::int16_t>(OptionChannel);
        Open();
        QComboBox& channel = Find("cmbOptionChannel");
        QCOMPARE(channel.currentText(), shown);
        QCOMPARE(dialog_->OptionEditBuffer().OptionChannel,
                 OptionChannel); // loading stores nothing
        Choose(channel, chosen);
        ClickOk();
        QCOMPARE(Stored().OptionChannel, stored);
    }

    void loneZeroChannelStoresMinusOne() {
        // Channel 3 is invalid and 203 is never listed, so the only entry is 0, and choosing it
        // stores 0 - 1 = -1.
        codeplug_.channels = Channels({{203, 1}, {3, 0}});
        codeplug_.settings.option.OptionChannel = 2;
        Open();
        Choose(Find("cmbOptionChannel"), "0");
        ClickOk();
        QCOMPARE(Stored().OptionChannel, -1);
    }

    void channelModeRebuildsTheChannelList() {
        codeplug_.settings.option.ExtendedChannels = 0;
        // Shown as the first entry, yet the buffer keeps 149 until something is chosen.
        codeplug_.settings.option.OptionChannel = 149; // channel 150, not offered in this mode
        Open();
        QComboBox& channel = Find("cmbOptionChannel");
        QCOMPARE(channel.currentText(), QString("1"));

        // The all-channel mode lists 150 again and selects it, because the buffer still holds 149.
        Choose(Find("cmbExtendedChannels"), 1);
        QCOMPARE(dialog_->OptionEditBuffer().ExtendedChannels, 1);
        QCOMPARE(Items(channel), (QStringList{"1", "5", "22", "23", "150", "PA", "PB"}));
        QCOMPARE(channel.currentText(), QString("150"));
        QCOMPARE(dialog_->OptionEditBuffer().OptionChannel, 149);

        Choose(Find("cmbExtendedChannels"), 0);
        QCOMPARE(Items(channel), (QStringList{"1", "5", "22"}));
        // What the list shows is what OK stores.
        QCOMPARE(channel.currentText(), QString("1"));
        // 0 is the first entry 1 stored as one less.
        QCOMPARE(dialog_->OptionEditBuffer().OptionChannel, 0);
    }

    void inUChannel1() {
        Open();
        // True only for a valid channel of the table within the mode-0 range: 22 passes, 23 is
        // above it, 7 is invalid and 9 is absent.
        QVERIFY(dialog_->InUChannel1(22));
        QVERIFY(!dialog_->InUChannel1(23));
        QVERIFY(!dialog_->InUChannel1(7)); // not valid
        QVERIFY(!dialog_->InUChannel1(9)); // not in the table
        Choose(Find("cmbExtendedChannels"), 1);
        // After switching the buffer to the all-channel mode, even channel 5 is no longer counted.
        QVERIFY(!dialog_->InUChannel1(5));
    }

    // The stored value is one above the shown one: 6 shows 5, choosing 10 saves 11, and a stored 0
    // shows the first entry 1.
    void weatherChannelIsShownOneLower_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("saved");
        QTest::newRow("6 shows 5") << 6 << "5"
                                   << "10" << 11;
        QTest::newRow("2 shows 1") << 2 << "1"
                                   << "3" << 4;
        QTest::newRow("0 shows the first entry") << 0 << "1"
                                                 << "1" << 2;
    }

    void weatherChannelIsShownOneLower() {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(QString, chosen);
        QFETCH(int, saved);
        codeplug_.settings.option.WeatherChannel = static_cast<std::int16_t>(stored);
        Open();
        QComboBox& weather = Find("cmbWeatherChannel");
        QCOMPARE(weather.currentText(), shown);
        QCOMPARE(weather.count(), 10);
        Choose(weather, chosen);
        ClickOk();
        QCOMPARE(Stored().WeatherChannel, saved);
    }

    // Each list shows its field's position and stores the chosen one into that field alone.
    void listsShowAndStoreTheirPosition() {
        using R = OptionSettings;
        // Each entry names a list, the field it edits through a pointer to member, and its entry
        // count.
        const struct {
            const char* name;
            std::int16_t OptionSettings::*field;
            int count;
        } lists[] = {
            {"cmbOption1705", &R::Option1705, 10},
            {"cmbOption1710", &R::Option1710, 6},
            {"cmbToneBurst", &R::ToneBurst, 5},
            {"cmbOption1712", &R::Option1712, 11},
            {"cmbOption1713", &R::Option1713, 5},
            {"cmbOption1714", &R::Option1714, 2},
            {"cmbTailElimination", &R::TailElimination, 3},
            {"cmbOption1728", &R::Option1728, 6},
            {"cmbDisplayColor", &R::DisplayColor, 7},
            {"cmbOption1718", &R::Option1718, 4},
            {"cmbOption1719", &R::Option1719, 2},
            {"cmbOption1707", &R::Option1707, 3},
            {"cmbOption1709", &R::Option1709, 5},
            {"cmbOption1716", &R::Option1716, 2},
            {"cmbOptionBusyLock", &R::OptionBusyLock, 3},
            {"cmbOption1706", &R::Option1706, 26},
            {"cmbOption1708", &R::Option1708, 3},
            {"cmbOption1715", &R::Option1715, 2},
        };
        for (const auto& list : lists) {
            // Called by hand because the framework runs init only before each test function, and
            // each pass writes into the codeplug.
            init();
            Open();
            QComboBox& box = Find(list.name);
            QCOMPARE(box.count(), list.count);
            QCOMPARE(box.currentIndex(), 0);
            // Picks each list's last entry, so its position differs from the initial 0.
            Choose(box, list.count - 1);
            // Copied before OK so that only the tested field is expected to change.
            OptionSettings expected = Stored();
            expected.*list.field = static_cast<std::int16_t>(list.count - 1);
            ClickOk();
            // Comparing the whole struct catches a list writing into any other field.
            QVERIFY2(Stored() == expected, list.name);
            // Reopening checks that the stored position is loaded back into the same entry.
            Open();
            QCOMPARE(Find(list.name).currentIndex(), list.count - 1);
        }
    }

    void outOfRangeValueShowsFirstEntryAndIsKept() {
        codeplug_.settings.option.ToneBurst = 9;
        Open();
        // 9 lies past the five entries, so the first is shown; since the list is untouched, OK
        // leaves the 9 as it was.
        QCOMPARE(Find("cmbToneBurst").currentIndex(), 0);
        ClickOk();
        QCOMPARE(Stored().ToneBurst, 9);
    }

    void listTexts() {
        Open();
        // Entry 1 and the last entry are a number followed by language text 1782.
        QCOMPARE(Items(Find("cmbOption1712")).at(1),
                 QString("0.5") + QString::fromStdString(app_.texts.GetLanguageText(1782)));
        QCOMPARE(Items(Find("cmbOption1712")).last(),
                 QString("5.0") + QString::fromStdString(app_.texts.GetLanguageText(1782)));
        QCOMPARE(Items(Find("cmbOption1713")).mid(1),
                 (QStringList{"30Min", "60Min", "90Min", "120Min"}));
        QCOMPARE(Items(Find("cmbToneBurst")),
                 (QStringList{"OFF", "1750Hz", "2100Hz", "1000Hz", "1450Hz"}));
    }

    void powerOnMessage() {
        Open();
        QStringList shown;
        for (int k = 1; k <= 7; ++k)
            shown << MessageBox(k).text();
        QCOMPARE(shown, (QStringList{"W", "e", "l", "c", "o", "m", "e"}));
        // A cleared box is stored as a space, turning Welcome into We come.
        MessageBox(3).clear();
        ClickOk();
        QCOMPARE(Stored().PowerOnMessage.Raw(), std::string("We come"));
    }

    void shortMessageLeavesBoxesEmpty() {
        // Two letters followed by five NULs, filling the seven bytes.
        codeplug_.settings.option.PowerOnMessage.Assign(std::string("Hi\0\0\0\0\0", 7));
        Open();
        QCOMPARE(MessageBox(2).text(), QString("i"));
        QVERIFY(MessageBox(3).text().isEmpty());
        ClickOk();
        // Every empty box is stored as a space, padding to seven characters.
        QCOMPARE(Stored().PowerOnMessage.Raw(), std::string("Hi     "));
    }

    void messageIsTypedStraightThrough() {
        codeplug_.settings.option.PowerOnMessage.Assign("");
        Open();
        dialog_->show();
        // Waiting for activation lets the focus and key events reach the message boxes.
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
        MessageBox(1).setFocus();
        // The backslash and tilde are refused without moving the focus, so b lands in the second
        // box.
        Type("A\\~b");
        // Pasting inserts nothing and keeps the focus, so c lands in the third box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        Type("c");
        QCOMPARE(MessageBox(1).text(), QString("A"));
        QCOMPARE(MessageBox(2).text(), QString("b"));
        QCOMPARE(MessageBox(3).text(), QString("c"));
        QCOMPARE(QApplication::focusWidget(), &MessageBox(4));
        // A character beyond the printable set is taken and the focus stays.
        QTest::sendKeyEvent(QTest::Click, &MessageBox(4), Qt::Key_unknown, QString::fromUtf8("é"),
                            Qt::NoModifier);
        QCOMPARE(MessageBox(4).text(), QString::fromUtf8("é"));
        QCOMPARE(QApplication::focusWidget(), &MessageBox(4));
        ClickOk();
        // Four typed characters and three spaces for the empty boxes give seven bytes.
        QCOMPARE(Stored().PowerOnMessage.Raw(), std::string("Abc\xE9   "));
    }

    void password_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        // Digits only, up to six: a shorter password is followed by a NUL and then spaces up to
        // six bytes, and a refused letter is skipped.
        QTest::newRow("four digits") << "1234" << QByteArray("1234\0 ", 6);
        QTest::newRow("six digits") << "123456" << QByteArray("123456");
        QTest::newRow("letters refused") << "12a3" << QByteArray("123\0  ", 6);
        QTest::newRow("none") << "" << QByteArray("\0     ", 6);
    }

    void password() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        codeplug_.settings.option.PowerOnPasswordEnabled = 1;
        Open();
        QLineEdit& box = Find<QLineEdit>("txtPassWord");
        QVERIFY(!box.isHidden());
        // Cleared first so only the typed keys are in the box.
        box.clear();
        QTest::keyClicks(&box, typed);
        ClickOk();
        QCOMPARE(QByteArray::fromStdString(Stored().PowerOnPassword.Raw()), stored);
        QCOMPARE(Stored().PowerOnPasswordEnabled, 1);
    }

    void storedPasswordIsShownUpToItsNul() {
        codeplug_.settings.option.PowerOnPassword.Assign(std::string("1234\0 ", 6));
        codeplug_.settings.option.PowerOnPasswordEnabled = 1;
        Open();
        // Display stops at the NUL, hiding the padding after it.
        QCOMPARE(Find<QLineEdit>("txtPassWord").text(), QString("1234"));
    }

    void passwordBoxFollowsItsSwitch() {
        codeplug_.settings.option.PowerOnPasswordEnabled = 0;
        Open();
        QVERIFY(Find<QLineEdit>("txtPassWord").isHidden());
        QVERIFY(Find<QLabel>("lblPassWord").isHidden());
        // 1 shows the box and its label; 2 hides the box again, like 0.
        dialog_->EnablePassWord(1);
        QVERIFY(!Find<QLineEdit>("txtPassWord").isHidden());
        QVERIFY(!Find<QLabel>("lblPassWord").isHidden());
        dialog_->EnablePassWord(2);
        QVERIFY(Find<QLineEdit>("txtPassWord").isHidden());
    }

    void checkBoxes() {
        codeplug_.settings.option.Option1818 = 1;
        codeplug_.Option1734 = 1;
        Open();
        QVERIFY(Find<QCheckBox>("chkOption1818").isChecked());
        QVERIFY(Find<QCheckBox>("chkOption1734").isChecked());
        // Hidden, yet still loaded from the codeplug's own Option1734.
        QVERIFY(Find<QCheckBox>("chkOption1734").isHidden());
        // click toggles, so 1732 goes from 0 to 1 while 1818 goes from 1 to 0.
        Find<QCheckBox>("chkOption1732").click();
        Find<QCheckBox>("chkOption1818").click();
        Find<QCheckBox>("chkOption1819").click();
        // A click reaches the edit buffer at once, before OK.
        QCOMPARE(dialog_->OptionEditBuffer().Option1732, 1);
        // setChecked instead of click still reaches the codeplug on OK.
        Find<QCheckBox>("chkOption1735").setChecked(true);
        ClickOk();
        QCOMPARE(Stored().Option1732, 1);
        QCOMPARE(Stored().Option1818, 0);
        QCOMPARE(Stored().Option1819, 1);
        QCOMPARE(codeplug_.Option1734, 1);
        QCOMPARE(codeplug_.Option1735, 1);
    }

    void okKeepsWhatTheWindowDoesNotShow() {
        OptionSettings& option = codeplug_.settings.option;
        // Fields with no control or set to a list's last entry must survive OK unchanged.
        option.toneCode1.Assign("0A0B");
        option.reserved1 = 7;
        option.Option1706 = 25;
        option.OptionBusyLock = 2;
        option.Option1730 = 1;
        const OptionSettings before = option;
        Open();
        ClickOk();
        QVERIFY(Stored() == before);
    }

    void cancelChangesNothing() {
        const OptionSettings before = codeplug_.settings.option;
        Open();
        Choose(Find("cmbOption1705"), 5);
        Choose(Find("cmbExtendedChannels"), 1);
        MessageBox(1).setText("X");
        Find<QCheckBox>("chkOption1732").click();
        // Even the hidden box, which writes to the codeplug directly on OK, must leave Option1734
        // at 0 after Cancel.
        Find<QCheckBox>("chkOption1734").setChecked(true);
        QTest::mouseClick(&Find<QPushButton>("CommandCancel"), Qt::LeftButton);
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QVERIFY(Stored() == before);
        QCOMPARE(codeplug_.Option1734, 0);
    }

    // Every caption fits and stands the gap left of its control, in both languages; the windows
    // are saved as pictures when KRV_SCREENSHOT_DIR names a folder.
    void layoutInBothLanguages() {
        // The password box and the second work mode's watch list are made visible so their
        // captions are checked too.
        codeplug_.settings.option.PowerOnPasswordEnabled = 1;
        codeplug_.settings.option.Option1702 = 2;
        for (const auto& [language, suffix] : {std::pair{1, "en"}, {2, "zh"}}) {
            krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(),
                                static_cast<std::int16_t>(language));
            Open();
            dialog_->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
            QVERIFY(!dialog_->windowTitle().isEmpty());
            // A 30-twip gap, narrower than the 50 used for the other windows.
            krv::test::CheckCaptions(*dialog_, krv::TwipsToPixelsX(*dialog_, 30));
            krv::test::SaveScreenshot(*dialog_, QString("option_%1").arg(suffix));
        }
        // Leaves app_ in the English state initTestCase set up.
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1);
    }
};

// QTEST_MAIN creates the application and runs the private slots; the moc include serves the
// Q_OBJECT class defined in this file.
QTEST_MAIN(FrmOptionTest)
#include "frm_option_test.moc"
