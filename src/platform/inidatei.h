#pragma once

#include <QString>

// A settings file in the form of a Windows profile file, read and written the
// way the profile functions always did:
// - "[section]" lines open sections, "key=value" lines hold values; lines that
//   start with ";" are comments;
// - section and key names match without regard to letter case, and blanks
//   around them do not count; of two equal sections or keys the first wins;
// - a value loses its surrounding blanks and one pair of matching quotes
//   ("..." or '...'); a key that is present with an empty value reads as the
//   empty string, not as the default;
// - a value comes back cut to 2047 characters (the old 2048-character buffer);
// - the file is Windows-1252 text with CR LF line ends.
//
// Nothing is cached: every read reads the file, so a value that the other
// edition wrote a moment ago is seen. Every write reads the file afresh under
// a lock file, changes the one line and puts the whole file in place with a
// rename, so two programs writing at once lose nothing and a reader never sees
// half a file. Comments, blank lines and the letter case of the stored names
// stay as they are.
class IniDatei
{
public:
    static constexpr int kWertlaenge = 2047;

    explicit IniDatei(QString pfad);

    const QString& pfad() const { return m_pfad; }

    // The value of [abschnitt] schluessel, or `vorgabe` when the file, the
    // section or the key is missing (or the file cannot be read).
    QString lesen(const QString& abschnitt, const QString& schluessel,
                  const QString& vorgabe) const;

    // Writes the value, creating the folder, the file, the section and the key
    // as needed. False, with the reason in `fehler`, when the file could not be
    // written or the request cannot be stored in such a file (a line break in a
    // name or value, a "]" in a section name, a "=" in a key, a character that
    // Windows-1252 cannot hold); the file is then left as it was.
    [[nodiscard]] bool schreiben(const QString& abschnitt, const QString& schluessel,
                                 const QString& wert, QString* fehler = nullptr) const;

private:
    QString m_pfad;
};
