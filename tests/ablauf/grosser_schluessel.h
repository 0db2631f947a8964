#pragma once

#include "ablauf/ablauf.h"

#include "platform/cp1252.h"
#include "support/ftpserver.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

// A key of `paare` couplets in the German program, large enough that its
// commands stand in their waits for a while: each couplet leads on to the
// next, the last ends in a name.
inline QByteArray Grosser_Schluessel(int paare)
{
    QString text = QStringLiteral("Bestimmungstabelle der Laufkäfer {Carabidae}\r\n\r\n");
    for (int i = 1; i <= paare; ++i) {
        text += QStringLiteral("#%1\tHalsschild quer, Seiten gerundet ...%2\r\n"
                               "-\tHalsschild herzförmig, Flügeldecken gestreift ...Carabus auratus L.\r\n")
                    .arg(i)
                    .arg(i < paare ? QString::number(i + 1) : QStringLiteral("Cychrus"));
    }
    return cp1252::kodieren(text);
}

// The large key's page gross.htm, made between `vorher` and `nachher`,
// checked whole (the English program writes the lead table into a frame
// page beside it), with all `paare` couplets in it.
inline void Grosse_Seite_ganz(const Baum& vorher, const Baum& nachher, int paare)
{
    QByteArray seiten;
    for (const QString& u : Unterschiede(vorher, nachher)) {
        if (!u.endsWith(QLatin1String("gross.htm")))
            continue;
        const QByteArray seite = nachher.at(u.mid(2));
        EXPECT_TRUE(seite.trimmed().endsWith("</HTML>")) << u << ": " << seite.right(80).toStdString();
        seiten += seite;
    }
    EXPECT_TRUE(seiten.contains("Halsschild quer") && seiten.contains(QByteArray::number(paare)))
        << "the page was not made: " << Unterschiede(vorher, nachher).join(QLatin1Char(' '));
}

inline bool Datei_schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The key window's "Text und Bilder exportieren" (German program): the
// export dialog, once it opened; null when it did not.
inline QWidget* Exportdialog_oeffnen(frmBook& buch)
{
    Programmlauf::menue(buch, {QStringLiteral("Datei"), QStringLiteral("Text und Bilder exportieren")});
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmExport") && w->isVisible())
            return w;
    return nullptr;
}

template <typename T>
T* Element(QWidget* dialog, const char* name)
{
    T* w = dialog ? dialog->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The main server's profile in the settings, before the program starts:
// start-up then reads the group's listing and asks for the password, which
// the author declines.
inline void Ftp_Profil_einstellen(Programmlauf& lauf, SkriptDialoge& dialoge, const FtpServer& server)
{
    lauf.einstellen(QStringLiteral("ftp1"), QStringLiteral("hostname"), server.host());
    lauf.einstellen(QStringLiteral("ftp1"), QStringLiteral("basisverzeichnis"), QStringLiteral("/"));
    lauf.einstellen(QStringLiteral("ftp1"), QStringLiteral("username"), QStringLiteral("autor"));
    dialoge.eingabe(QStringLiteral("Paßwort für autor"), std::nullopt);
}

// The password typed into the export dialog's "Entfernt" tab and saved
// there; without a keyring it holds until the program ends. The dialog is
// closed again.
inline void Ftp_Passwort_speichern(frmBook& buch, SkriptDialoge& dialoge)
{
    const QPointer<QWidget> dialog = Exportdialog_oeffnen(buch);
    ASSERT_TRUE(dialog) << "the export dialog did not open";
    QTabWidget* reiter = Element<QTabWidget>(dialog, "sstab1");
    ASSERT_TRUE(reiter);
    dialoge.meldung(QStringLiteral("Das Paßwort ist noch nicht eingetragen"));
    Programmlauf::klicken(reiter->tabBar(), reiter->tabBar()->tabRect(1).center());
    QLineEdit* passwort = Element<QLineEdit>(dialog, "passwort");
    Programmlauf::klicken(passwort);
    Programmlauf::tippenIn(passwort, QStringLiteral("geheim"));
    dialoge.meldung(QStringLiteral("Kein Schlüsselbund"));
    Programmlauf::klicken(Element<QPushButton>(dialog, "savepw"));
    Programmlauf::klicken(Element<QPushButton>(dialog, "cmdCancel"));
}

// The key window's one-step upload to the main server (German program).
inline QStringList Ein_Schritt(const FtpServer& server)
{
    return {QStringLiteral("Datei"), QStringLiteral("1 HTML exportieren : ") + server.host()};
}
