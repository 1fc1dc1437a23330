#pragma once
// Steps a person takes in the system's print dialog and the printer's Properties, taken from
// inside their modal loops.

#include <QDialog>
#include <QPrintDialog>
#include <QString>
#include <functional>
#include <string>

// Calls act on the next print dialog once it is shown, from inside its modal loop, then accepts
// the dialog (act may reject it instead).
void ActInDialogWhenShown(std::function<void(QPrintDialog&)> act);
// Chooses the printer in the dialog's own list.
void ChoosePrinter(QPrintDialog& dialog, const std::string& queue);
// Opens the printer's Properties from the dialog, lets act change them and confirms them.
void InProperties(QPrintDialog& dialog, std::function<void(QDialog&)> act);
// Picks the first entry of a combo box of the Properties whose text holds `text`.
void PickInProperties(QDialog& properties, const QString& text);
