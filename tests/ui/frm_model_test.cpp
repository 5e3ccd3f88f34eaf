// The model and band window: the band shown for the current code, OK keeping a band that survives
// the round trip through the list, and the warning before a changed band replaces the data.

#include "app/language_choice.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"
#include "files/band_profiles.h"
#include "files/data_document.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/editors/frm_model.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives FrmModel through a DataContext that bundles the codeplug, the AppState, the document and
// a sink that only records messages. Open replaces the band-change prompt with a lambda that logs
// title and text into warnings_ and returns answer_, so no modal box blocks the run and each row
// can answer yes or no. init refills codeplug and document with marker values through FillData,
// and the tests tell from those markers whether OK replaced the data with new defaults from the
// empty initFolder_.
class RecordedMessages : public krv::MessageSink {
public:
    // Keeps every message in order instead of showing it, so a test can inspect them afterwards.
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

} // namespace

class FrmModelTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    krv::Codeplug codeplug_;
    krv::DataDocument document_;
    RecordedMessages messages_;
    QTemporaryDir initFolder_; // empty: new data is the defaults alone
    std::unique_ptr<krv::FrmModel> dialog_;
    QStringList warnings_;
    // What the recorded prompt answers: true lets the band change go ahead, false keeps the old
    // band.
    bool answer_ = true;

    void Open() {
        const krv::DataContext context{codeplug_, app_, document_, messages_};
        dialog_ = std::make_unique<krv::FrmModel>(context, initFolder_.path().toStdString());
        // Set right after construction, so it is in place before any button is clicked.
        dialog_->SetBandChangeWarning([this](QWidget*, const QString& title, const QString& text) {
            warnings_ << title + ": " + text;
            return answer_;
        });
    }

    QComboBox& Bands() const { return *dialog_->findChild<QComboBox*>("cmbBand"); }

    void Click(const char* button) {
        QTest::mouseClick(dialog_->findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // Data that new data would replace.
    void FillData() {
        // Marker values unlike new data: a band change must bring them back to ChannelCount 1,
        // Option1705 0 and new.dat, as okKeepsOrChangesTheBand checks.
        codeplug_.channels.ChannelCount = 5;
        codeplug_.settings.option.Option1705 = 7;
        document_.filePath = "mine.dat";
        document_.untitled = false;
    }

private slots:
    void initTestCase() { krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1); }

    void init() {
        codeplug_ = krv::Codeplug{};
        document_ = krv::DataDocument{};
        warnings_.clear();
        answer_ = true;
        // Reset here because warningInChinese switches to index 2.
        app_.LanguageIndex = 1;
        FillData();
    }

    void cleanup() { dialog_.reset(); }

    void listsAreDisabledAndShowModelAndBand() {
        app_.BandCode = 49;
        Open();
        auto& model = *dialog_->findChild<QComboBox*>("cmbModel");
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.currentText(), QString("KRV660"));
        QVERIFY(!model.isEnabled());
        QVERIFY(!Bands().isEnabled());
        // The list is filled with all 32 bands even though it cannot be changed here.
        QCOMPARE(Bands().count(), 32);
    }

    // Each row gives the starting code, the entry it selects, the prompt's answer, whether a
    // prompt is expected, and the code and band text after OK. Code 15 selects entry 15, whose
    // code reads back as 23, so OK sees a change and asks; codes 56, 200 and -3 select nothing
    // (-1) and OK keeps them without asking.
    void okKeepsOrChangesTheBand_data() {
        QTest::addColumn<int>("BandCode");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("newCode");
        QTest::addColumn<QString>("newBandText");
        QTest::newRow("49 stays") << 49 << 25 << true << false << 49
                                  << "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)";
        QTest::newRow("7 stays") << 7 << 7 << true << false << 7
                                 << "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)";
        QTest::newRow("15 becomes 23")
            << 15 << 15 << true << true << 23 << "Rx(216 - 279.9950 MHz) Tx(220 - 259.9950 MHz)";
        QTest::newRow("15 kept by Cancel")
            << 15 << 15 << false << true << 15 << "Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)";
        QTest::newRow("56 past the list")
            << 56 << -1 << true << false << 56 << "Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)";
        QTest::newRow("200 past the list")
            << 200 << -1 << true << false << 200 << "Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)";
        QTest::newRow("negative") << -3 << -1 << true << false << -3
                                  << "Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)";
    }

    void okKeepsOrChangesTheBand() {
        QFETCH(int, BandCode);
        QFETCH(int, position);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(int, newCode);
        QFETCH(QString, newBandText);
        app_.BandCode = static_cast<std::int16_t>(BandCode);
        // bandText starts as the description of the starting code, so rows that keep the band
        // expect that same text after OK.
        app_.bandText = krv::BandDescription(BandCode);
        // Marker limits: a kept band leaves rxLow at 1, while a change to code 23 loads that
        // band's limits, rxLow 216 and txHigh 259.995, matching the numbers in its text.
        app_.limits = krv::FrequencyLimits{1, 2, 3, 4};
        answer_ = answer;
        Open();
        QCOMPARE(Bands().currentIndex(), position);

        Click("CommandOK");
        // The window closes on OK in every row, including when the prompt was answered with no.
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(int(app_.BandCode), newCode);
        QCOMPARE(QString::fromStdString(app_.bandText), newBandText);
        const bool changed = newCode != BandCode;
        QCOMPARE(dialog_->BandChanged(), changed);
        // Each recorded entry is title, colon and text, so a single prompt yields exactly this one
        // string.
        QCOMPARE(warnings_,
                 asked ? QStringList{"Warning: Frequency data will be cleared."} : QStringList{});
        if (changed) {
            QCOMPARE(codeplug_.channels.ChannelCount, 1);
            QCOMPARE(codeplug_.settings.option.Option1705, 0);
            QCOMPARE(document_.filePath.string(), std::string("new.dat"));
            QCOMPARE(app_.limits.rxLow, 216.0);
            QCOMPARE(app_.limits.txHigh, 259.995);
        } else {
            QCOMPARE(codeplug_.channels.ChannelCount, 5);
            QCOMPARE(codeplug_.settings.option.Option1705, 7);
            QCOMPARE(document_.filePath.string(), std::string("mine.dat"));
            QCOMPARE(app_.limits.rxLow, 1.0);
        }
    }

    // Answers no, so only the prompt's wording in language 2 is checked.
    void warningInChinese() {
        app_.BandCode = 15;
        app_.LanguageIndex = 2;
        answer_ = false;
        Open();
        Click("CommandOK");
        QCOMPARE(warnings_, QStringList{QString::fromUtf8("警告: 频率数据将被清除。")});
    }

    void cancelChangesNothing() {
        app_.BandCode = 15;
        Open();
        // Cancel rejects without asking, even though code 15 would change on OK.
        Click("CommandCancel");
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QVERIFY(warnings_.isEmpty());
        QCOMPARE(int(app_.BandCode), 15);
        QCOMPARE(codeplug_.channels.ChannelCount, 5);
    }

    void layoutInBothLanguages() {
        app_.BandCode = 49;
        for (const auto& [language, suffix] : {std::pair{1, "en"}, {2, "zh"}}) {
            krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(),
                                static_cast<std::int16_t>(language));
            Open();
            dialog_->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
            // Each language must give the window a title.
            QVERIFY(!dialog_->windowTitle().isEmpty());
            // Captions must fit with a 50-twip gap, converted to pixels for this dialog.
            krv::test::CheckCaptions(*dialog_, krv::TwipsToPixelsX(*dialog_, 50));
            krv::test::SaveScreenshot(*dialog_, QString("model_%1").arg(suffix));
        }
    }
};

// QTEST_MAIN creates the application and runs the private slots; the moc include serves the
// Q_OBJECT class defined in this file.
QTEST_MAIN(FrmModelTest)
#include "frm_model_test.moc"
