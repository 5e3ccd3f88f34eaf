/*
 * Builds the read-only viewer of the radio's embedded factory and dealer information and fills it
 * from the record. Captions come from the two-language tables in this file, picked by
 * LanguageIndex. Fields are created from kMainRows and kDealerRows and are found again by object
 * name when ShowByData fills them and when ShownRows reads them, so those names must match the
 * names in ShowByData's table. The constructor builds everything, then calls ShowByData.
 */
#include "ui/editors/frm_emg.h"

#include "app/built_in_messages.h"
#include "editing/band_list.h"
#include "files/display_text.h"
#include "ui/common/apply_language.h"
#include "ui/common/captioned_column.h"
#include "ui/common/shown_value.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace krv {

namespace {

constexpr int kLabelGapTwips = 50;
// Visible text lines in the repair reason box; the fixed height below is worked out from it.
constexpr int kRepairReasonLines = 3;
constexpr int kFieldWidth = 300;

// A text in both languages.
struct Caption {
    const char* english;
    const char* chinese;
};

// A field's label, by the field's name.
struct FieldCaption {
    const char* field;
    Caption caption;
};

// Rows in order: the main column, then the dealer frame's.
constexpr FieldCaption kMainRows[] = {
    {"txtSalesAreaCode", {"Area Code", "销售区号"}},
    {"txtBatchNumber", {"Manufacture Code", "生产批号"}},
    {"txtCustomerCode", {"User Code", "客户代码"}},
    {"cmbModel", {"Radio Type", "机型"}},
    {"cmbBand", {"Frequency", "频段"}},
    {"txtSerialNumber", {"Serial Number", "序列号"}},
    {"txtFactoryDate", {"Producted Date", "出厂日期"}},
    {"txtRepairDate", {"Maintained Date", "维修日期"}},
    {"txtVersion", {"Version", "固件版本"}},
};
// Two labels stacked beside the one repair reason box. The second has no Chinese text, which
// ShownRows trims away.
constexpr Caption kRepairReasonCaptions[] = {{"Maintained", "维修原因"}, {"Description", ""}};
constexpr Caption kDealerFrame = {"Dealer Information", "经销商信息"};
constexpr FieldCaption kDealerRows[] = {
    {"txtDealerCode", {"Dealer Code", "经销商代码"}},
    {"txtStockInDate", {"Stock Date", "入库时间"}},
    {"txtSaleDate", {"Sell Date", "销售时间"}},
    {"txtHandler", {"Seller", "经手人"}},
};
constexpr Caption kTitle = {"Embedded Message", "嵌入信息"};

QString Text(const Caption& caption, std::int16_t LanguageIndex) {
    // Index 1 gives the English text; any other value gives the Chinese one.
    return QString::fromUtf8(LanguageIndex == 1 ? caption.english : caption.chinese);
}

QString FromRecord(std::string_view bytes) {
    return QString::fromStdString(RecordTextForDisplay(bytes));
}

QLineEdit* AddTextBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(kFieldWidth);
    return box;
}

QGridLayout* Column(QWidget& window) {
    QGridLayout* column = CaptionedColumn(window, kLabelGapTwips);
    // Lets the field column take the spare width.
    column->setColumnStretch(1, 1);
    return column;
}

QLabel* AddLabel(QWidget* parent, QGridLayout& column, int row, const QString& text,
                 QWidget* field) {
    auto* label = new QLabel(text, parent);
    // The label is the field's buddy, so its mnemonic moves the focus to that field.
    label->setBuddy(field);
    column.addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

FrmEMG::FrmEMG(const AppState& app, const EmbeddedMessage& message, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , message_(message) {
    setObjectName("FrmEMG");
    ApplyLanguage(*this, app_.texts); // the language's font; this window has no keys
    // Nothing here can be edited, but everything is there to be read: the disabled fields keep
    // the colours of normal text.
    QPalette readable = palette();
    // Copies the active colours of text into the disabled group, so the disabled fields read like
    // normal ones.
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    setPalette(readable);
    const std::int16_t language = app_.LanguageIndex;

    auto* main = Column(*this);
    int row = 0;
    for (const FieldCaption& entry : kMainRows) {
        QWidget* field = nullptr;
        const QString name = entry.field;
        // Names beginning with cmb become lists. cmbModel goes to model_; any other cmb name goes
        // to band_, which here is only cmbBand.
        if (name.startsWith("cmb")) {
            auto* list = new QComboBox(this);
            list->setObjectName(name);
            list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            (name == "cmbModel" ? model_ : band_) = list;
            field = list;
        } else {
            field = AddTextBox(this, entry.field);
        }
        field->setEnabled(false);
        AddLabel(this, *main, row, Text(entry.caption, language), field)
            ->setObjectName("lbl" + name.mid(3));
        main->addWidget(field, row++, 1);
    }
    // band_ was set in the loop above, so it can be filled here.
    for (const std::string& band : BandList())
        band_->addItem(QString::fromStdString(band));
    QLineEdit* version = findChild<QLineEdit*>("txtVersion");
    QPalette background = version->palette();
    // Paints the version box's base in the window colour for every state, so it looks like part of
    // the window.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        background.setColor(group, QPalette::Base, background.color(group, QPalette::Window));
    version->setPalette(background);

    repairReason_ = new QPlainTextEdit(this);
    repairReason_->setObjectName("txtRepairReason");
    repairReason_->setEnabled(false);
    // Height = lines × line spacing + both frames + 8. With a line spacing of 16 and a frame of 1,
    // that is 48 + 2 + 8 = 58.
    repairReason_->setFixedHeight(repairReason_->fontMetrics().lineSpacing() * kRepairReasonLines +
                                  2 * repairReason_->frameWidth() + 8);
    // Row is 9 here, one past the main rows, and the box spans rows 9 and 10 of the field column.
    main->addWidget(repairReason_, row, 1, 2, 1);
    for (int k = 0; k < 2; ++k) {
        QLabel* label =
            AddLabel(this, *main, row + k, Text(kRepairReasonCaptions[k], language), repairReason_);
        label->setObjectName(QString("lblRepairReason%1").arg(k + 1));
        // The first label sits at the bottom of its row and the second at the top of its row, so
        // the pair reads as one caption beside the box.
        main->setAlignment(label, Qt::AlignRight | (k == 0 ? Qt::AlignBottom : Qt::AlignTop));
    }

    auto* frame = new QGroupBox(Text(kDealerFrame, language), this);
    frame->setObjectName("fraDealer");
    auto* dealer = Column(*this);
    frame->setLayout(dealer);
    row = 0;
    for (const FieldCaption& entry : kDealerRows) {
        QLineEdit* field = AddTextBox(frame, entry.field);
        field->setEnabled(false);
        AddLabel(frame, *dealer, row, Text(entry.caption, language), field)
            ->setObjectName("lbl" + QString(entry.field).mid(3));
        dealer->addWidget(field, row++, 1);
    }

    auto* close = new QPushButton(
        QString::fromStdString(BuiltInMessages(BuiltInMessage::CloseButton, language)), this);
    close->setObjectName("CommandClose");
    close->setDefault(true);
    auto* help = new QPushButton(
        QString::fromStdString(BuiltInMessages(BuiltInMessage::HelpButton, language)), this);
    help->setObjectName("CommandHelp"); // there is no help to show
    // Only Close is connected; it closes through reject.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(main);
    layout->addWidget(frame);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The window takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowTitle(Text(kTitle, language));
    ShowByData();
}

void FrmEMG::ShowByData() {
    model_->clear();
    // The model list holds just one item, the application's model text.
    model_->addItem(QString::fromStdString(app_.modelText));
    model_->setCurrentIndex(0);

    TextList bands;
    for (int i = 0; i < band_->count(); ++i)
        bands.push_back(band_->itemText(i).toStdString());
    // The band is looked up by its position in the list's own texts. If findText does not find it,
    // the index is -1 and nothing is selected.
    const std::string band = ListTextAt(bands, BandListPosition(message_.RadioBandCode));
    band_->setCurrentIndex(band_->findText(QString::fromStdString(band)));

    const std::pair<const char*, std::string> texts[] = {
        {"txtSalesAreaCode", message_.SalesAreaCode.Raw()},
        {"txtSerialNumber", message_.SerialNumber.Raw()},
        {"txtFactoryDate", message_.FactoryDate.Raw()},
        {"txtRepairDate", message_.RepairDate.Raw()},
        {"txtVersion", message_.versionText},
        {"txtBatchNumber", message_.BatchNumber.Raw()},
        {"txtCustomerCode", message_.CustomerCode.Raw()},
        {"txtDealerCode", message_.DealerCode.Raw()},
        {"txtStockInDate", message_.StockInDate.Raw()},
        {"txtSaleDate", message_.SaleDate.Raw()},
        {"txtHandler", message_.Handler.Raw()},
    };
    for (const auto& [name, bytes] : texts)
        findChild<QLineEdit*>(name)->setText(FromRecord(bytes));
    repairReason_->setPlainText(FromRecord(message_.RepairReason.Raw()));
}

QString FrmEMG::ShownTitle() const {
    return windowTitle();
}

std::vector<ShownRow> FrmEMG::ShownRows() const {
    const std::int16_t language = app_.LanguageIndex;
    std::vector<ShownRow> rows;
    const auto add = [&](const FieldCaption& entry) {
        rows.push_back({Text(entry.caption, language),
                        ShownValueOf(*findChild<QWidget*>(entry.field), language)});
    };
    for (const FieldCaption& entry : kMainRows)
        add(entry);
    // The two labels are joined with a space and trimmed: English gives "Maintained Description",
    // and Chinese loses the trailing space left by the empty second text.
    const QString repairCaption =
        Text(kRepairReasonCaptions[0], language) + " " + Text(kRepairReasonCaptions[1], language);
    // simplified folds the multi-line reason into one line with single spaces.
    rows.push_back({repairCaption.trimmed(), repairReason_->toPlainText().simplified()});
    for (const FieldCaption& entry : kDealerRows)
        add(entry);
    return rows;
}

void OpenEmbeddedInfo(QWidget* parent, const AppState& app, const EmbeddedMessage& message) {
    FrmEMG dialog(app, message, parent);
    dialog.exec();
}

} // namespace krv
