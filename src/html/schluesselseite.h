#pragma once

#include "html/seitenauftrag.h"

#include <QString>

#include <functional>

// Builds the page or pages of one key (HTML_erzeugen): the single page with
// its menu bar, or with frames (always in the English program) the frameset
// page with its header and body pages, all named by the key's file name in
// lower case ("texte/carabus.htm", "tabellen/header_carabus.htm",
// "tabellen/body_carabus.htm" in the group folder). The pages are not written
// here: the result holds the files' bytes and what the build changes
// elsewhere. Only a private file the key links is copied into the group's
// folders while the page is built, when the settings or the author's answer
// publish it (see Verweise_HTML).
//
// The key title and the page's keywords and descriptions follow the title in
// braces on the key's first line. The raw text counts up to its first "|||";
// bare line feeds and tabs count as CR LF and blanks.
Seitenergebnis HTML_erzeugen(const Seitenauftrag& auftrag);

// Writes the files of a build all or nothing: the frameset, header and body
// pages are each written whole under a temporary name, and only when all of
// them are on disk do they take their places. False with the reason in
// `fehler` when any of them failed; every page then keeps its old content.
// Then puts the files the pages link (Seitenbeigaben_anlegen) in place where
// they are missing, two folders above the pages' folder and in the group's
// "html" folder; a failure there, too, gives false with its reason.
//
// `weiter`, when given, hears how many of the pages' bytes are written. Its
// cancel, before every page is written whole, leaves every old page as it
// was and writes nothing beside them: the answer is then false with
// `fehler` left empty.
[[nodiscard]] bool Seiten_schreiben(const Seitenergebnis& ergebnis, QString* fehler = nullptr,
                                    const std::function<bool(qint64 geschrieben, qint64 gesamt)>& weiter = {});
