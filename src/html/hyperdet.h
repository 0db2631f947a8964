#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// Makes the lead numbers of a page body navigable (Hyperdet). Pass 1 puts an
// anchor "anKer"<number> in front of every lead number and turns each result
// "..."<number> (and, in the German program, each link reference
// ">>>"<number>) into a jump to that anchor through the page script
// `gehezu`. Pass 2 gives every lead that a result jumps to one back-link, to
// the lead in whose text the first such result stands in page order.
//
// A "#" after a double quote, "&" or "A>", inside a tag or in a ">>>"/"+++"
// target starts no lead. A failure of pass 2 ends it with a message in
// `meldungen`; what was done until then stays.
void Hyperdet(QString& text, QStringList& meldungen, bool englisch);

// The body as Hyperdet leaves it, not yet joined: a page of megabytes is
// written from its pieces, so it is not copied once more for the back-links.
struct Hyperdet_Rumpf
{
    struct Einfuegung
    {
        qsizetype stelle;   // before the text's character at this place
        QString text;
    };
    QString text;                      // after pass 1
    QList<Einfuegung> einfuegungen;    // pass 2's back-links, by place

    // The body in order: views into `text` and the insertions, valid while
    // this body lives unchanged.
    QList<QStringView> stuecke() const;
    QString zusammen() const;
};

// Tells how far a long pass has come, in characters of the body; false
// cancels it.
using Hyperdet_Fortschritt = std::function<bool(qint64 erledigt, qint64 gesamt)>;

// Hyperdet on `text`, handing back its pieces; none when `fortschritt`
// cancels it.
std::optional<Hyperdet_Rumpf> Hyperdet_Stuecke(QString text, QStringList& meldungen, bool englisch,
                                               const Hyperdet_Fortschritt& fortschritt);

// The English program's form: runs of male or female signs (also with one
// blank between them) become one, then the signs become "male" and "female";
// the other signs stay (Geschlechtszeichen_ausschreiben).
void Geschlechtszeichen_ausschreiben(QString& text);
