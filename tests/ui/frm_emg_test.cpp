// The embedded information viewer: the band chosen from the radio's band code, the texts shown up
// to their NUL, the program's own captions in both languages, and that nothing can be edited.

#include "app/built_in_messages.h"
#include "app/language_choice.h"
#include "codeplug/function_settings.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/editors/frm_emg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

using krv::EmbeddedMessage;
using krv::FrmEMG;

// Builds an FrmEMG over the shared AppState and a fresh EmbeddedMessage, then reads what its
// controls show by their object names. Each test fills message_ first and then calls Open, because
// the checks come right after construction with no further call. cleanup destroys the dialog so no
// window outlives its test. Language texts are loaded once in initTestCase, and init only sets the
// index back to 1, since captions switches it to 2 for its second row.
class FrmEmgTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    // Reset to a default-constructed message before every test, so fields a test does not assign
    // keep their default values.
    EmbeddedMessage message_;
    // Owns the dialog under test; replaced by each Open and released in cleanup.
    std::unique_ptr<FrmEMG> dialog_;

    // Replaces any earlier dialog, which the unique_ptr destroys when it takes the new one.
    void Open() { dialog_ = std::make_unique<FrmEMG>(app_, message_); }

    // qFatal ends the whole test run, not just the current test, so a renamed control stops every
    // later test too.
    template <class T> T& Find(const char* name) const {
        auto* control = dialog_->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", name);
        return *control;
    }

    QString Text(const char* box) const { return Find<QLineEdit>(box).text(); }

private slots:
    // Loads the language-1 texts from the shipped program folder once for the whole run.
    void initTestCase() { krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1); }

    void init() {
        message_ = EmbeddedMessage{};
        app_.LanguageIndex = 1;
    }

    void cleanup() { dialog_.reset(); }

    // Each row gives a band code, the entry expected to be selected and that entry's text. Codes
    // 0x40 and 0xFF both fall back to entry 0, and code 7 selects entry 3.
    void bandOfTheRadio_data() {
        QTest::addColumn<int>("RadioBandCode");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("49") << 49 << 25 << "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)";
        // Entries 19 to 23 are equal; the first of them is selected.
        QTest::newRow("0x24") << 0x24 << 19 << "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)";
        QTest::newRow("0x0F") << 0x0F << 15 << "Rx(216 - 279.9950 MHz) Tx(220 - 259.9950 MHz)";
        QTest::newRow("7 as 3") << 7 << 3 << "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)";
        QTest::newRow("0x40") << 0x40 << 0 << "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)";
        QTest::newRow("0xFF") << 0xFF << 0 << "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)";
    }

    void bandOfTheRadio() {
        QFETCH(int, RadioBandCode);
        QFETCH(int, selected);
        QFETCH(QString, shown);
        // Narrowed to the field's 16-bit type; every row's code, up to 0xFF = 255, fits.
        message_.RadioBandCode = static_cast<std::int16_t>(RadioBandCode);
        Open();
        QComboBox& band = Find<QComboBox>("cmbBand");
        // The list holds 32 entries whatever the code, so only the selection differs between rows.
        QCOMPARE(band.count(), 32);
        QCOMPARE(band.currentIndex(), selected);
        QCOMPARE(band.currentText(), shown);
    }

    void textsAreShownUpToTheirEnd() {
        // Built with an explicit length of 12 so the four trailing NULs really are in the field; a
        // plain literal would end at the first NUL and leave nothing past it to hide.
        message_.SerialNumber.Assign(std::string("20240102\0\0\0\0", 12));
        message_.SalesAreaCode.Assign("AB");
        message_.BatchNumber.Assign("01-1-E-1");
        message_.CustomerCode.Assign("001A");
        message_.FactoryDate.Assign("2024-01-02");
        // 14 bytes: the 10-character date, a NUL, then xyz, which the box must not show because
        // display stops at the NUL.
        message_.RepairDate.Assign(std::string("2024-02-03\0xyz", 14));
        message_.DealerCode.Assign("D42");
        message_.StockInDate.Assign("2024-03-04");
        message_.SaleDate.Assign("2024-05-06");
        message_.Handler.Assign("Li \xE9");
        message_.RepairReason.Assign("Antenna replaced");
        message_.versionText = "V1.01";
        Open();
        QCOMPARE(Text("txtSerialNumber"), QString("20240102"));
        QCOMPARE(Text("txtSalesAreaCode"), QString("AB"));
        QCOMPARE(Text("txtBatchNumber"), QString("01-1-E-1"));
        QCOMPARE(Text("txtCustomerCode"), QString("001A"));
        QCOMPARE(Text("txtFactoryDate"), QString("2024-01-02"));
        QCOMPARE(Text("txtRepairDate"), QString("2024-02-03"));
        QCOMPARE(Text("txtDealerCode"), QString("D42"));
        QCOMPARE(Text("txtStockInDate"), QString("2024-03-04"));
        QCOMPARE(Text("txtSaleDate"), QString("2024-05-06"));
        QCOMPARE(Text("txtHandler"), QString::fromUtf8("Li é"));
        QCOMPARE(Text("txtVersion"), QString("V1.01"));
        QCOMPARE(Find<QPlainTextEdit>("txtRepairReason").toPlainText(),
                 QString("Antenna replaced"));
        QComboBox& model = Find<QComboBox>("cmbModel");
        // The model list offers exactly one entry.
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.currentText(), QString("KRV660"));
    }

    void everyFieldIsDisabled() {
        Open();
        int fields = 0;
        // findChildren searches recursively, so controls inside group boxes are counted too.
        for (QWidget* field : dialog_->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field) ||
                qobject_cast<QPlainTextEdit*>(field)) {
                QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
                ++fields;
            }
        }
        // 14 = the 11 line edits checked in textsAreShownUpToTheirEnd, the repair-reason text area
        // and the two lists cmbModel and cmbBand.
        QCOMPARE(fields, 14);
    }

    // In the Chinese row the second repair-reason label is expected to be empty, while English
    // shows Description there.
    void captions_data() {
        QTest::addColumn<int>("LanguageIndex");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("reasonSecond");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("seller");
        QTest::newRow("English") << 1 << "Embedded Message"
                                 << "Area Code"
                                 << "Description"
                                 << "Dealer Information"
                                 << "Seller";
        QTest::newRow("Chinese") << 2 << QString::fromUtf8("嵌入信息")
                                 << QString::fromUtf8("销售区号") << QString()
                                 << QString::fromUtf8("经销商信息") << QString::fromUtf8("经手人");
    }

    void captions() {
        QFETCH(int, LanguageIndex);
        QFETCH(QString, title);
        QFETCH(QString, area);
        QFETCH(QString, reasonSecond);
        QFETCH(QString, frame);
        QFETCH(QString, seller);
        // Set before Open, because the captions are compared right after construction.
        app_.LanguageIndex = static_cast<std::int16_t>(LanguageIndex);
        Open();
        QCOMPARE(dialog_->windowTitle(), title);
        QCOMPARE(Find<QLabel>("lblSalesAreaCode").text(), area);
        QCOMPARE(Find<QLabel>("lblRepairReason2").text(), reasonSecond);
        QCOMPARE(Find<QGroupBox>("fraDealer").title(), frame);
        QCOMPARE(Find<QLabel>("lblHandler").text(), seller);
        // The button texts are compared with the built-in message table for the current language
        // index, so both rows check the language-dependent text without spelling it out here.
        const auto builtIn = [&](krv::BuiltInMessage entry) {
            return QString::fromStdString(krv::BuiltInMessages(entry, app_.LanguageIndex));
        };
        QCOMPARE(Find<QPushButton>("CommandClose").text(),
                 builtIn(krv::BuiltInMessage::CloseButton));
        QCOMPARE(Find<QPushButton>("CommandHelp").text(), builtIn(krv::BuiltInMessage::HelpButton));
    }

    void closeClosesAndHelpDoesNothing() {
        Open();
        dialog_->show();
        // Waiting for exposure puts the window on screen before the simulated clicks, so isVisible
        // can then tell whether Close hid it.
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
        // Help has no visible effect: the dialog must still be shown afterwards.
        QTest::mouseClick(&Find<QPushButton>("CommandHelp"), Qt::LeftButton);
        QVERIFY(dialog_->isVisible());
        QTest::mouseClick(&Find<QPushButton>("CommandClose"), Qt::LeftButton);
        QVERIFY(!dialog_->isVisible());
    }

    void layoutInBothLanguages() {
        message_.RadioBandCode = 49;
        message_.SerialNumber.Assign("202401020001");
        message_.DealerCode.Assign("D42");
        message_.RepairReason.Assign("Antenna replaced");
        // SelectLanguage reloads the texts for each language before Open builds a dialog in it;
        // the suffix names the saved picture.
        for (const auto& [language, suffix] : {std::pair{1, "en"}, {2, "zh"}}) {
            krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(),
                                static_cast<std::int16_t>(language));
            Open();
            dialog_->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
            // Captions are checked against a gap of 50 twips, converted to pixels for this dialog.
            krv::test::CheckCaptions(*dialog_, krv::TwipsToPixelsX(*dialog_, 50));
            krv::test::SaveScreenshot(*dialog_, QString("embedded_%1").arg(suffix));
        }
    }
};

// QTEST_MAIN creates the application and runs the private slots; the moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(FrmEmgTest)
#include "frm_emg_test.moc"
