// The embedded message read against the radio simulator: the factory and dealer information in
// the radio's memory reaches the viewer's fields, and nothing the program held before shows
// through where the radio's texts are empty.

#include "support/radio_rig.h"
#include "support/ui_fixture.h"
#include "ui/editors/frm_emg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>
#include <vector>

using krv::test::Bytes;
using krv::test::Rig;
using krv::test::SimProcess;
using Texts = std::map<QString, QString>;

Q_DECLARE_METATYPE(Texts)

namespace {

constexpr int kTransferLimitMs = 60000; // a stuck transfer fails the test instead of hanging it

// A field of the embedded block: its address and bytes.
struct Field {
    int address;
    std::string bytes;
};

// A radio memory without a password whose embedded block holds `fields` over zero bytes.
Bytes RadioMemory(std::uint8_t bandCode, const std::vector<Field>& fields) {
    Bytes memory(krv::CodeplugImage::kSize, 0xFF);
    std::fill(memory.begin() + 0x0010, memory.begin() + 0x0100, 0x00);
    memory[0x0017] = bandCode;
    for (const Field& field : fields)
        std::copy(field.bytes.begin(), field.bytes.end(), memory.begin() + field.address);
    return memory;
}

// Every field of the viewer by its name, lists by their shown entry.
Texts ShownTexts(QWidget& viewer) {
    Texts shown;
    for (const QLineEdit* box : viewer.findChildren<QLineEdit*>())
        if (!box->objectName().isEmpty())
            shown[box->objectName()] = box->text();
    for (const QComboBox* list : viewer.findChildren<QComboBox*>())
        shown[list->objectName()] = list->currentText();
    shown["txtRepairReason"] = viewer.findChild<QPlainTextEdit*>("txtRepairReason")->toPlainText();
    return shown;
}

} // namespace

class EmbeddedInfoE2eTest : public QObject {
    Q_OBJECT

private slots:
    void viewerShowsTheRadiosInformation_data() {
        QTest::addColumn<Bytes>("memory");
        QTest::addColumn<Texts>("expected");
        const Texts blank = {{"txtSalesAreaCode", ""},
                             {"txtBatchNumber", ""},
                             {"txtCustomerCode", ""},
                             {"cmbModel", "KRV660"},
                             {"cmbBand", "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)"},
                             {"txtSerialNumber", ""},
                             {"txtFactoryDate", ""},
                             {"txtRepairDate", ""},
                             {"txtVersion", "V1.01"},
                             {"txtRepairReason", ""},
                             {"txtDealerCode", ""},
                             {"txtStockInDate", ""},
                             {"txtSaleDate", ""},
                             {"txtHandler", ""}};
        QTest::newRow("empty texts") << RadioMemory(0x00, {}) << blank;

        // Each text ends at its first NUL or at its field's end; the sales area also at 0xFF.
        Texts filled = blank;
        filled["txtSalesAreaCode"] = "A12";
        filled["txtSerialNumber"] = "20240517";
        filled["txtFactoryDate"] = "2024-05-17";
        filled["txtBatchNumber"] = "05-1-E-1";
        filled["txtCustomerCode"] = "001B";
        filled["txtRepairDate"] = "2024-06-01";
        filled["txtDealerCode"] = "DLR-77";
        filled["txtStockInDate"] = "2024-05-20";
        filled["txtSaleDate"] = "2024-05-25";
        filled["txtHandler"] = "Li Wei";
        filled["txtRepairReason"] = "Replaced the antenna";
        filled["cmbBand"] = "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)";
        const std::vector<Field> fields = {
            {0x0019, "A12\xFF"},
            {0x0020, std::string("20240517\0\0\0\0", 12)},
            {0x0030, "2024-05-17"},
            {0x0040, "05-1-E-1"},
            {0x0048, "001B"},
            {0x0050, "2024-06-01"},
            {0x0060, "DLR-77          "},
            {0x0070, "2024-05-20"},
            {0x0080, "2024-05-25"},
            {0x0090, "Li Wei"},
            {0x00A0, "Replaced the antenna"},
        };
        QTest::newRow("every field") << RadioMemory(0x24, fields) << filled;
    }
    void viewerShowsTheRadiosInformation() {
        QFETCH(Bytes, memory);
        QFETCH(Texts, expected);
        Rig rig;
        SimProcess sim(krv::test::Unpaced(memory));
        rig.Connect(sim);
        // As the program wires it: the viewer opens modally on the record just read.
        Texts shown;
        rig.onEmbeddedRead = [&] {
            krv::test::AnswerNextModal([&shown](QWidget& viewer) {
                shown = ShownTexts(viewer);
                QTest::mouseClick(viewer.findChild<QPushButton*>("CommandClose"), Qt::LeftButton);
            });
            krv::OpenEmbeddedInfo(&rig.window, rig.app, rig.codeplug.embedded);
        };

        rig.commands->ReadRMGDataFromRadio();

        QTRY_COMPARE_WITH_TIMEOUT(rig.embeddedShown, 1, kTransferLimitMs);
        QVERIFY(rig.asked.empty());
        QCOMPARE(shown.size(), expected.size());
        for (const auto& [field, text] : expected)
            QVERIFY2(shown[field] == text,
                     qPrintable(QString("%1 shows \"%2\"").arg(field, shown[field])));
    }
};

QTEST_MAIN(EmbeddedInfoE2eTest)
#include "embedded_info_e2e_test.moc"
