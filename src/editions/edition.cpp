/*
 * Holds the German and the English set of words and a pointer to the one in force. Each set is a
 * function-local static built at its first use and constant from then on, so setzen() only moves
 * the pointer. Until it is called, aktuell() answers with the German set.
 */
#include "editions/edition.h"

namespace {

const Edition* g_aktuell = nullptr;

} // namespace

const Edition& Edition::deutsch()
{
    // The values follow the order of the members in the struct. All but the first are QStrings, so
    // two swapped entries would still compile; a new member needs its value at the same place in
    // both sets.
    static const Edition e{Sprache::Deutsch,
                           QStringLiteral("[Abb."),
                           QStringLiteral("Haupttext"),
                           QStringLiteral("Bearbeiter"),
                           QStringLiteral("lang"),
                           QStringLiteral("Bildeditor"),
                           QStringLiteral("Datenbank"),
                           QStringLiteral("_inhalt.txt"),
                           QStringLiteral("ascii"),
                           QStringLiteral("Ohne Namen"),
                           QStringLiteral("Zwischenablage"),
                           QStringLiteral("Twain"),
                           QStringLiteral("Anonymus"),
                           QStringLiteral("Bestimmungstabellen"),
                           QStringLiteral("Rohtext"),
                           QStringLiteral("neu"),
                           QStringLiteral("Formatiert"),
                           QStringLiteral("leer"),
                           QStringLiteral("Verknüpft mit Bestimmungstabelle")};
    return e;
}

const Edition& Edition::englischeAusgabe()
{
    // Not each entry is a translation: the text folder is "texte" here and "ascii" in the German
    // set, and "Twain" is the same in both.
    static const Edition e{Sprache::Englisch,
                           QStringLiteral("[fig."),
                           QStringLiteral("Main text"),
                           QStringLiteral("Operator"),
                           QStringLiteral("long"),
                           QStringLiteral("Picture editor"),
                           QStringLiteral("Database"),
                           QStringLiteral("_content.txt"),
                           QStringLiteral("texte"),
                           QStringLiteral("No name"),
                           QStringLiteral("Clipboard"),
                           QStringLiteral("Twain"),
                           QStringLiteral("Anonymous"),
                           QStringLiteral("Identification keys"),
                           QStringLiteral("Raw text"),
                           QStringLiteral("new"),
                           QStringLiteral("formatted"),
                           QStringLiteral("empty"),
                           QStringLiteral("Linked with identification key")};
    return e;
}

const Edition& Edition::aktuell()
{
    return g_aktuell ? *g_aktuell : deutsch();
}

void Edition::setzen(Sprache sprache)
{
    // A reference taken from aktuell() before this call keeps showing the former set.
    g_aktuell = sprache == Sprache::Englisch ? &englischeAusgabe() : &deutsch();
}
