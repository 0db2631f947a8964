#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The title of the about dialog for a program version ("3.06"): "Lumora",
// a blank, the major and the minor number without leading zeros ("3.6").
QString Programmtitel(const QString& version);

// "Über ...": the program's name and version on a fixed dialog. The frame
// loads it hidden at start-up and keeps it until the program ends; "&OK"
// only hides it, "&Info" shows the product notice over it.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblTitel() const { return m_titel; }
    QPushButton* cmdInfo() const { return m_info; }
    QPushButton* cmdOK() const { return m_ok; }

    void cmdInfo_Click();

private:
    QLabel* m_titel = nullptr;
    QPushButton* m_info = nullptr;
    QPushButton* m_ok = nullptr;
};

// "Produktinformation": a notice on the use of the program, shown modally;
// "&OK", Enter and Esc close it, and it goes when closed.
class frmProductInfo : public QDialog
{
    Q_OBJECT

public:
    explicit frmProductInfo(QWidget* parent = nullptr);

    QPushButton* cmdOK() const { return m_ok; }

    // Shows a new notice modally over `parent` until it is closed.
    static void zeigen(QWidget* parent);

private:
    QPushButton* m_ok = nullptr;
};
