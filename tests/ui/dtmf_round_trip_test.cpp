// DTMF settings entered in the DTMF editor as a user enters them (keys, the special call
// composer, the separator and own ID changes), written to the radio simulator and read back into
// new data: the editor then shows every code and setting exactly as it was entered.

#include "files/new_data.h"
#include "support/radio_rig.h"
#include "support/ui_fixture.h"
#include "ui/editors/frm_dtmf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using krv::FrmDTMF;
using krv::test::Rig;
using krv::test::SimProcess;

namespace {

template <class Field> Field& Get(QWidget& dialog, const QString& name) {
    auto* field = dialog.findChild<Field*>(name);
    if (!field)
        qFatal("no field %s", qPrintable(name));
    return *field;
}

QLineEdit& CodeBox(QWidget& dialog, int box) {
    return Get<QLineEdit>(dialog, QString("txtCode%1").arg(box));
}

void Retype(QLineEdit& box, const QString& text) {
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
}

// Makes the window active, so that the focus moves within it.
void Activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qWarning("%s is not active", qPrintable(window.objectName()));
}

// Home, then Down until the wanted entry, as the keyboard picks from a drop-down list.
void Choose(QWidget& dialog, const char* name, int position) {
    auto& list = Get<QComboBox>(dialog, name);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Home);
    for (int k = 0; k < position; ++k)
        QTest::keyClick(&list, Qt::Key_Down);
}

// The Special button over the focused code box: ANI with `peer`, or PTT ID for a null peer.
void Compose(QWidget& dialog, const QString& peer) {
    krv::test::AnswerNextModal([peer](QWidget& composer) {
        auto& type = Get<QComboBox>(composer, "cmbCallType");
        type.setCurrentIndex(peer.isNull() ? 1 : 0);
        if (!peer.isNull())
            Retype(Get<QLineEdit>(composer, "txtPeerCode"), peer);
        QTest::mouseClick(&Get<QPushButton>(composer, "CommandOK"), Qt::LeftButton);
    });
    QTest::mouseClick(&Get<QPushButton>(dialog, "cmdSpecial"), Qt::LeftButton);
    Activate(dialog); // back from the composer, as a click into the editor does
}

void EnterSettings(QWidget& dialog) {
    Activate(dialog);
    Retype(Get<QLineEdit>(dialog, "txtOwnId"), "456");
    Retype(CodeBox(dialog, 0), "1*2#");
    Retype(CodeBox(dialog, 1), "abcd0123456789*#ABCD0123");
    CodeBox(dialog, 2).setFocus();
    Compose(dialog, "12"); // 012*456
    Retype(CodeBox(dialog, 15), "9");
    CodeBox(dialog, 16).setFocus();
    Compose(dialog, QString()); // *456
    Retype(CodeBox(dialog, 17), "1234567");
    Retype(CodeBox(dialog, 18), "12345678901234");
    Retype(CodeBox(dialog, 19), "#*");
    Choose(dialog, "cmbSeparator", 5); // "#": 012#456, #456
    Retype(Get<QLineEdit>(dialog, "txtOwnId"), "789");
    Choose(dialog, "cmbToneTime", 4);
    Choose(dialog, "cmbGroup", 3);
    Choose(dialog, "cmbDecodeResponse", 1);
    Choose(dialog, "cmbFirstDigitDelay", 7);
    Choose(dialog, "cmbPreSendDelay", 3);
    Choose(dialog, "cmbResetTime", 13);
    Choose(dialog, "cmbPostSendDelay", 249);
    Choose(dialog, "cmbPauseTime", 10);
    QTest::keyClick(&Get<QCheckBox>(dialog, "chkSideTone"), Qt::Key_Space);
    QTest::mouseClick(&Get<QPushButton>(dialog, "CommandOK"), Qt::LeftButton);
}

// What the editor shows, row by row; ANI lives only in the data file, not in the radio.
QStringList Shown(const krv::AppState& app, krv::DtmfSettings& settings) {
    const FrmDTMF dialog(app, settings);
    const QString ani = QString::fromStdString(app.texts.GetLanguageText(1740));
    QStringList rows;
    for (const krv::ShownRow& row : dialog.ShownRows())
        if (row.caption != ani)
            rows << row.caption + "=" + row.value;
    return rows;
}

} // namespace

class DtmfRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void editedSettingsComeBackFromTheRadio() {
        Rig rig;
        // Every byte of the radio's replies on its own, as a serial line delivers them.
        SimProcess sim({{"--baud", "0", "--delivery", "bytes"}, std::nullopt, false});
        rig.Connect(sim);
        krv::DtmfSettings& dtmf = rig.codeplug.settings.dtmf;

        krv::test::AnswerNextModal([](QWidget& dialog) { EnterSettings(dialog); });
        QVERIFY(krv::OpenDtmfSettings(&rig.window, rig.app, dtmf));
        const QStringList entered = Shown(rig.app, dtmf);
        QCOMPARE(entered.mid(0, 4),
                 (QStringList{"M1=1*2#", "M2=ABCD0123456789*#ABCD0123", "M3=012#789", "M4="}));
        QCOMPARE(entered[16], QString("PTT ID Begin=#789"));
        const krv::DtmfSettings stored = dtmf;

        rig.commands->Write();
        QCOMPARE(rig.asked.back(), rig.Text(2005));
        krv::NewData(rig.Context(), rig.InitFolder());
        QVERIFY(!(dtmf.MemoryCodes == stored.MemoryCodes));
        rig.commands->Read();
        QCOMPARE(rig.asked.back(), rig.Text(2004));

        QCOMPARE(Shown(rig.app, dtmf), entered);
        QVERIFY(dtmf.MemoryCodes == stored.MemoryCodes);
        QVERIFY(dtmf.BotCode == stored.BotCode && dtmf.EotCode == stored.EotCode);
        QVERIFY(dtmf.KillCode == stored.KillCode && dtmf.StunCode == stored.StunCode);
        QCOMPARE(dtmf.OwnId.Raw(), std::string("789"));
        QCOMPARE(int(dtmf.SeparatorDigit), 15);
        QCOMPARE(int(dtmf.GroupDigit), 12);
        QCOMPARE(int(dtmf.PostSendDelay), 250);
        QCOMPARE(int(dtmf.SideTone), 1);
    }
};

QTEST_MAIN(DtmfRoundTripTest)
#include "dtmf_round_trip_test.moc"
