/*
 * Rebuilds the main tree from scratch and tags every node with a key in kNodeKeyRole, which
 * NodeKey reads back.
 */
#include "ui/main/main_tree.h"

#include <QTreeWidget>

namespace krv {

namespace {

QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text) {
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setData(0, kNodeKeyRole, key);
    return node;
}

} // namespace

void FillMainTree(QTreeWidget& tree, const std::string& modelText, const LanguageTexts& texts,
                  bool factoryMode) {
    // Cleared first, so calling this again replaces the nodes rather than adding a second set.
    tree.clear();
    auto* root = new QTreeWidgetItem(&tree, {QString::fromStdString(modelText)});
    root->setData(0, kNodeKeyRole, QStringLiteral("N0"));
    // The channel node's text is the fixed "CH", not a language text.
    AddNode(root, "N1", "CH");
    AddNode(root, "N4", QString::fromStdString(texts.GetLanguageText(5021)));
    AddNode(root, "N9", QString::fromStdString(texts.GetLanguageText(5028)));
    if (factoryMode)
        AddNode(root, "N14", QString::fromStdString(texts.GetLanguageText(8000)));
    root->setExpanded(true);
}

QString NodeKey(const QTreeWidgetItem& item) {
    // An item without key data gives an empty string.
    return item.data(0, kNodeKeyRole).toString();
}

} // namespace krv
