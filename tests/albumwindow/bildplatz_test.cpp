// Where a new image-editor window from an album stands.
#include "albumwindow/bildplatz.h"

#include <gtest/gtest.h>

namespace {

constexpr int SW = 1000;
constexpr int SH = 700;

// Basic case: a 1000 x 700 area and an album window 300 high with two rows. `vorige` lists the
// editor windows already open, oldest first, and `neu` is the size of the one to place.
Bildplatzeingabe eingabe(bool tabellenalbum, bool ganz, QSize neu, QList<QRect> vorige = {})
{
    Bildplatzeingabe e;
    e.rahmen = QSize(SW, SH);
    e.tabellenalbum = tabellenalbum;
    e.ganzesAlbum = ganz;
    e.albumHoehe = 300;
    e.ersteAlbumHoehe = 300;
    e.albumZeilen = 2;
    e.neu = neu;
    e.vorige = std::move(vorige);
    // The top used so far. It is kept for an ordinary album of several rows, which is why that
    // case expects y = 40.
    e.obenBisher = 40;
    return e;
}

struct Fall
{
    const char* name;
    Bildplatzeingabe e;
    QPoint ort;
};

// With one row the picture goes below the album, at y = 300.
Bildplatzeingabe einzeilig(Bildplatzeingabe e)
{
    e.albumZeilen = 1;
    return e;
}

} // namespace

TEST(Bildplatz, Tabelle)
{
    const QSize schmal(200, 150);
    // Beside an earlier window, 500 + 200 + 400 = 1100 exceeds 1000, so B1 starts a new row at
    // 150. Below a window ending at 650, only 50 of 200 pixels would show, so it returns to the
    // top. B2 applies since 300 + 150 fits into 700; a full row ends flush right at 1000 - 200 =
    // 800. In B3, 300 + 500 does not fit, so the picture stands on the bottom edge at 700 - 500 =
    // 200. A taller second one goes to 700 - 550 = 150, a lower one shares the top at 200.
    const Fall faelle[] = {
        // An ordinary album.
        {"einzeiliges Album: unter dem Album, links", einzeilig(eingabe(false, false, schmal)), {0, 300}},
        {"zweites: um ein Zehntel der eigenen Breite versetzt",
         einzeilig(eingabe(false, false, schmal, {QRect(0, 300, 300, 150)})), {20, 300}},
        {"mehrzeiliges Album: oben bleibt", eingabe(false, false, schmal), {0, 40}},
        // B1: switch off, the right half, two to a row.
        {"B1 erstes", eingabe(true, false, schmal), {500, 0}},
        {"B1 zweites daneben", eingabe(true, false, schmal, {QRect(500, 0, 200, 150)}), {700, 0}},
        {"B1 drittes eine Reihe tiefer",
         eingabe(true, false, schmal, {QRect(500, 0, 200, 150), QRect(700, 0, 200, 150)}), {500, 150}},
        {"B1 zu breit fuer daneben", eingabe(true, false, QSize(400, 150), {QRect(500, 0, 200, 150)}), {500, 150}},
        {"B1 haengt halb heraus: wieder oben",
         eingabe(true, false, QSize(400, 200), {QRect(500, 500, 300, 150)}), {500, 0}},
        {"B1 erstes breiter als die Haelfte: rechtsbuendig", eingabe(true, false, QSize(600, 150)), {400, 0}},
        // B2: switch on and it fits under the album window.
        {"B2 erstes unter dem Album", eingabe(true, true, schmal), {500, 300}},
        {"B2 zweites rechts daneben", eingabe(true, true, schmal, {QRect(500, 300, 200, 150)}), {700, 300}},
        {"B2 Reihe voll: rechtsbuendig",
         eingabe(true, true, schmal, {QRect(500, 300, 200, 150), QRect(700, 300, 250, 150)}), {800, 300}},
        {"B2 erstes breiter als die Haelfte", eingabe(true, true, QSize(700, 150)), {300, 300}},
        // B3: switch on and album plus picture are taller than the area.
        {"B3 erstes steht auf dem Fuss", eingabe(true, true, QSize(200, 500)), {500, 200}},
        {"B3 hoeheres zweites: unten buendig",
         eingabe(true, true, QSize(200, 550), {QRect(500, 200, 200, 500)}), {700, 150}},
        {"B3 niedrigeres zweites: oben buendig",
         eingabe(true, true, QSize(200, 450), {QRect(500, 200, 200, 500)}), {700, 200}},
        {"B3 Breiten ueber den Rahmen: rechtsbuendig",
         eingabe(true, true, QSize(400, 450), {QRect(500, 200, 300, 500), QRect(800, 200, 350, 500)}), {600, 200}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Compares the top left corner only; the window's size is an input and is not changed.
        EXPECT_EQ(Bildplatz(f.e), f.ort);
    }
}
