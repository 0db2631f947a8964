#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The rules of the HTML view's three modes and of its address box, apart
// from the window so they run headless.

// The base under which a group's published tree lies: the base, the group's
// short form and the base's own last separator ("/" for a web address, "\"
// for a folder written that way). A base that ends in no separator gets "/"
// between the two.
QString Gruppenbasis(const QString& basis, const QString& kurzform);

// The rest of an address behind its last "texte" folder and the separator
// after it (the page's name and its anchor); no value when the address holds
// no "texte" folder. The folder is matched as a whole path segment ignoring
// case, so a host or a base folder that merely contains the word does not
// count.
std::optional<QString> Seitenrest(const QString& adresse);

// The same page under another group base: the base, "texte", the base's
// separator and the rest with its name in lower case (the base and the
// anchor keep their case).
QString Seite_unter(const QString& gruppenbasis, const QString& rest);

// What the go button navigates to for the text of the address box (blanks
// at the end do not count): an absolute path becomes a file address, a
// drive-letter path is first mapped onto the base directory, a text without
// ":" gets "http://" in front, anything else is taken as typed. No value when
// a drive-letter path cannot be mapped or nothing is left.
std::optional<QUrl> Gehe_Adresse(const QString& text, const QString& stammverzeichnis);

// True when `adresse` lies under the web base `basis`: the same scheme, host
// (ignoring case) and port, and a path that continues the base's path at a
// folder boundary. An empty base or one that is no web address matches
// nothing.
bool Unter_Basis(const QString& adresse, const QString& basis);

// The history of the address box keeps the first address seen in each
// folder: true when the head of an entry (the entry up to and including its
// last "/", or its last "\" when it holds no "/") occurs in `adresse`,
// ignoring case. An entry with neither separator has an empty head, which
// counts as present.
bool Im_Verlauf(const QStringList& eintraege, const QString& adresse);

// The address box's text for a loaded page: a web address in lower case; the
// address of a local file keeps its case, since file names here have one.
// An anchor always keeps its case: it names a lead ("#anKer5") that the way
// back to the key text reads.
QString Adressfeldtext(const QUrl& adresse);

// `adresse` in lower case up to its anchor; the anchor as it was.
QString Klein_bis_zum_Anker(const QString& adresse);

// The online time of status panel 5: hours (not wrapped at a day), minutes
// and seconds, "h:mm:ss".
QString Onlinezeit_Text(qint64 millisekunden);

// The text of status panel 2 for a transfer state 0 to 12; the empty text for
// any other state.
QString Uebertragungszustand_Text(int zustand);
