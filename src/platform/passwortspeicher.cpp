// libsecret's header comes before any Qt header: GLib declares names that
// Qt's keywords would otherwise turn into macros.
#include <libsecret/secret.h>

#include "platform/passwortspeicher.h"

#include "platform/dienstplatz.h"
#include "platform/spaetbibliothek.h"

#include <mutex>

namespace {

// The functions of libsecret and GLib that the keyring needs, loaded on first
// use so that start-up loads neither library.
struct Secret
{
    // decltype only reads the prototypes from the headers, so naming the functions here does not
    // make the program link against them.
    decltype(&::secret_password_store_sync) store = nullptr;
    decltype(&::secret_password_lookup_sync) lookup = nullptr;
    decltype(&::secret_password_clear_sync) clear = nullptr;
    decltype(&::secret_password_free) free = nullptr;
    decltype(&::g_error_free) error_free = nullptr;

    bool da() const { return store && lookup && clear && free && error_free; }
};

const Secret* secretLaden()
{
    static Secret s;
    static std::once_flag einmal;
    // Loading is tried once per run; if it fails, later calls get null without another try.
    // Threads arriving meanwhile wait for the result.
    std::call_once(einmal, [] {
        Spaetbibliothek secret(QStringLiteral("secret-1"), 0);
        Spaetbibliothek glib(QStringLiteral("glib-2.0"), 0);
        secret.holen(s.store, "secret_password_store_sync");
        secret.holen(s.lookup, "secret_password_lookup_sync");
        secret.holen(s.clear, "secret_password_clear_sync");
        secret.holen(s.free, "secret_password_free");
        glib.holen(s.error_free, "g_error_free");
        // All or nothing: one missing function empties the whole table, so callers need only test
        // the returned pointer.
        if (!s.da())
            s = Secret();
    });
    return s.da() ? &s : nullptr;
}

const SecretSchema* schema()
{
    // Entries are found by the schema's name and these two attributes. Renaming any of them would
    // leave stored passwords unfound.
    static const SecretSchema s = {
        "de.lumora.ftp",
        SECRET_SCHEMA_NONE,
        {{"profil", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"server", SECRET_SCHEMA_ATTRIBUTE_INTEGER},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

class Schluesselbund : public Passwortspeicher
{
public:
    bool verfuegbar() override
    {
        const Secret* s = secretLaden();
        if (!s)
            return false;
        GError* fehler = nullptr;
        // A trial lookup whose value is thrown away. Finding no entry is not an error, so only a
        // reported error, such as an unreachable keyring service, makes the answer false.
        gchar* wert = s->lookup(schema(), nullptr, &fehler, "profil", "", "server", -1, nullptr);
        if (wert)
            s->free(wert);
        const bool ok = fehler == nullptr;
        if (fehler)
            s->error_free(fehler);
        return ok;
    }

    std::optional<QByteArray> lesen(const QString& profil, int server) override
    {
        const Secret* s = secretLaden();
        if (!s)
            return std::nullopt;
        GError* fehler = nullptr;
        const QByteArray p = profil.toUtf8();
        // The compiler cannot check these variable arguments: they must be name and value pairs of
        // the schema's types, a char pointer for "profil" and an int for "server", closed by a
        // null pointer.
        gchar* wert = s->lookup(schema(), nullptr, &fehler, "profil", p.constData(), "server", server, nullptr);
        if (fehler)
            s->error_free(fehler);
        // A missing entry and a failed lookup look the same to the caller.
        if (!wert)
            return std::nullopt;
        QByteArray ergebnis(wert);
        s->free(wert);   // overwrites the secret before it frees it
        return ergebnis;
    }

    bool speichern(const QString& profil, int server, const QByteArray& passwort) override
    {
        const Secret* s = secretLaden();
        if (!s)
            return false;
        GError* fehler = nullptr;
        const QByteArray p = profil.toUtf8();
        // Only a label for people; lookups go by the attributes. Profile "Web" gives "Lumora FTP
        // Web" for server 0 and "Lumora FTP Web (Testserver)" for any other number.
        const QByteArray titel = "Lumora FTP " + p + (server == 0 ? "" : " (Testserver)");
        // An entry with the same attributes in the default collection is replaced, so saving again
        // leaves no duplicate.
        const gboolean ok = s->store(schema(), SECRET_COLLECTION_DEFAULT, titel.constData(), passwort.constData(),
                                     nullptr, &fehler, "profil", p.constData(), "server", server, nullptr);
        if (fehler)
            s->error_free(fehler);
        return ok && !fehler;
    }

    bool loeschen(const QString& profil, int server) override
    {
        const Secret* s = secretLaden();
        if (!s)
            return false;
        GError* fehler = nullptr;
        const QByteArray p = profil.toUtf8();
        s->clear(schema(), nullptr, &fehler, "profil", p.constData(), "server", server, nullptr);
        // The call's own result is also false when nothing matched. Judging by the error instead
        // makes deleting an absent password a success.
        const bool ok = fehler == nullptr;
        if (fehler)
            s->error_free(fehler);
        return ok;
    }
};

using Platz = Dienstplatz<Passwortspeicher, Schluesselbund>;

} // namespace

Passwortspeicher& Passwortspeicher::instanz() { return Platz::instanz(); }
void Passwortspeicher::setzen(Passwortspeicher* speicher) { Platz::setzen(speicher); }
