#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Kompression einstellen": the JPEG quality of a save, shown with the
// target's extension and whether only the selection is saved. The quality
// chosen last is offered next time, by any editor window.
class qualitaet : public QDialog
{
    Q_OBJECT

public:
    // Shows the dialog modally; the quality, or nothing when its close box
    // cancelled the save.
    static std::optional<int> fragen(QWidget* eltern, const QString& endung, bool auswahl);

    explicit qualitaet(QWidget* eltern = nullptr);

    QLabel* bildformat = nullptr;
    QLabel* ausschnitt = nullptr;
    QLineEdit* Stufe = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLabel* Label10 = nullptr;   // "Niedrig      50"
    QLabel* Label4 = nullptr;    // "Standard   75"
    QLabel* Label9 = nullptr;    // "Camera     96"
    QLabel* Label8 = nullptr;    // "Beste      100"
    QPushButton* speichern = nullptr;

    int wert() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Stufe_Change();
    void setzen(int wert);
};
