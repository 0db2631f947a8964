/*
 * Holds the table of signs and registers the symbol font. Symboltabelle() returns a reference to
 * the one list, so filling or emptying it also changes what earlier callers still hold.
 */
#include "shared/symboltabelle.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

QList<Symbol_Eintrag> g_tabelle;

// Derives the entity from the code point: 9794 gives "&#9794;".
Symbol_Eintrag eintrag(const QString& name, int zeichen, int codepunkt)
{
    return {name, zeichen, codepunkt,
            QStringLiteral("&#") + QString::number(codepunkt) + QLatin1Char(';')};
}

} // namespace

const QList<Symbol_Eintrag>& Symboltabelle()
{
    return g_tabelle;
}

void Symboltabelle_fuellen()
{
    g_tabelle = {
        eintrag(QStringLiteral("Männchen"), 131, 9794),
        eintrag(QStringLiteral("Weibchen"), 161, 9792),
        eintrag(QStringLiteral("Arbeiter"), 159, 9791),
        eintrag(QStringLiteral("Zwitter"), 162, 9893),
        eintrag(QStringLiteral("1-jährig"), 163, 9737),
        eintrag(QStringLiteral("2-jährig"), 164, 9863),
        eintrag(QStringLiteral("ausdauernd"), 165, 9795),
    };
}

void Symboltabelle_leeren()
{
    g_tabelle.clear();
}

QString Symbolschrift_Name()
{
    return QStringLiteral("Florasym");
}

bool Symbolschrift_laden()
{
    // The font lives in the library's resources, so the tests load it as well.
    static int kennung = -2;
    // Fonts need a QGuiApplication. Without one `kennung` stays at -2, so a later call can still
    // load the font.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    // -2 means not tried yet. addApplicationFont gives -1 on failure, which is kept, so a failed
    // load is not repeated.
    if (kennung == -2)
        kennung = QFontDatabase::addApplicationFont(QStringLiteral(":/schrift/Florasym.ttf"));
    return kennung >= 0
           && QFontDatabase::applicationFontFamilies(kennung).contains(Symbolschrift_Name());
}
