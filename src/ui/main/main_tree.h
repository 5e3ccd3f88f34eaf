#pragma once

#include "app/language_texts.h"

#include <QString>

#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace krv {

// The role of a tree item's data that holds its node key ("N0", "N1", ...).
inline constexpr int kNodeKeyRole = 0x0100; // Qt::UserRole

// Clears the tree and adds its nodes: the model at the root (expanded) with the channels, the
// function settings, the embedded information and, in factory mode, the test data below it.
void FillMainTree(QTreeWidget& tree, const std::string& modelText, const LanguageTexts& texts,
                  bool factoryMode);

QString NodeKey(const QTreeWidgetItem& item);

} // namespace krv
