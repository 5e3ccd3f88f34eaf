/*
 * Builds the About dialog: an icon, the title, the build's version, the description, a line with
 * the Qt and operating system versions, and the disclaimer. These are laid out in a two-column
 * grid with OK at the bottom. Most texts are given language keys as the widgets are made, and
 * ApplyLanguage fills them in once all of them exist.
 */
#include "ui/main/frm_about.h"

#include "app/text_utils.h"
#include "ui/common/apply_language.h"
#include "ui/common/wrapped_label.h"
#include "ui/main/application_title.h"
#include "ui/main/toolbar_icons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>

#ifndef KRV_VERSION
#error "the build gives the program version as KRV_VERSION"
#endif

namespace krv {

QString ProgramVersion() {
    // KRV_VERSION must be defined by the build; the #error above stops compilation otherwise.
    return QStringLiteral(KRV_VERSION);
}

frmAbout::frmAbout(const AppState& app, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmAbout");
    TextKey(this, 1052);

    auto* picture = new QLabel(this);
    picture->setObjectName("picIcon");
    picture->setPixmap(ProgramIcon().pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    QLabel* title = AddWrappedLabel(this, "lblTitle");
    title->setText(kApplicationTitle);
    QLabel* version = AddWrappedLabel(this, "lblVersion");
    version->setText(QString::fromStdString(app.texts.GetLanguageText(2200)) + ' ' +
                     ProgramVersion());
    QLabel* description = TextKey(AddWrappedLabel(this, "lblDescription"), 2101);
    QLabel* disclaimer = TextKey(AddWrappedLabel(this, "lblDisclaimer"), 2100);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = TextKey(buttons->addButton(QDialogButtonBox::Ok), 101);
    ok->setObjectName("cmdOK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // In place of a system information tool, which this platform does not have: the versions
    // a problem report needs.
    QLabel* system = AddWrappedLabel(this, "lblSystem");
    // The text for key 2735 gets the Qt runtime version and the operating system's name filled
    // into its placeholders, in that order.
    system->setText(QString::fromStdString(
        FillPlaceholders(app.texts.GetLanguageText(LanguageKey(2735)),
                         {qVersion(), QSysInfo::prettyProductName().toStdString()})));

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    // The icon spans rows 0 to 2 of column 0; the disclaimer and the buttons span both columns,
    // and column 1 and the description's row take the spare space.
    layout->addWidget(picture, 0, 0, 3, 1);
    layout->addWidget(title, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(description, 2, 1);
    layout->addWidget(system, 3, 1);
    layout->addWidget(disclaimer, 4, 0, 1, 2);
    layout->addWidget(buttons, 5, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    // This runs after every widget with a text key exists, so each key set above gets its text.
    ApplyLanguage(*this, app.texts);
    QFont titleFont = font();
    // The title is 1.6 times the dialog's font size and bold; for example, 9 pt becomes 14.4 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    setMinimumWidth(420);
}

} // namespace krv
