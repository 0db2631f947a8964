#include "html/bildindex.h"

#include "platform/pfad.h"

#include <QDir>
#include <QDirIterator>

namespace {

QStringList pfadeVonHinten(const QList<Albumbild>& bilder)
{
    QStringList pfade;
    pfade.reserve(bilder.size());
    for (qsizetype i = bilder.size() - 1; i >= 0; --i)
        pfade.append(bilder[i].Pfad);
    return pfade;
}

} // namespace

// The paths stand last picture first, so the first path of a figure, which
// the figure index finds, is its last picture.
Bildindex::Bildindex(const QList<Albumbild>& bilder, const QString& gruppenordner,
                     const QString& stammverzeichnis)
    : m_pfade(pfadeVonHinten(bilder))
    , m_index(m_pfade, gruppenordner, stammverzeichnis)
{
}

int Bildindex::bild(const QString& eintrag) const
{
    const int position = m_index.suchen(eintrag);
    return position < 0 ? 0 : int(m_pfade.size()) - position;
}

void Bildindex::pfadSetzen(int bild, const QString& pfad)
{
    m_index.ersetzen(int(m_pfade.size()) - bild, pfad);
}

Linkdateinamen::Linkdateinamen(const QString& gruppenordner)
{
    const auto ordner = gruppenordner.isEmpty() ? std::nullopt
                                                : Pfad::imOrdner(gruppenordner, QStringLiteral("bilder"));
    if (!ordner)
        return;
    // Only whether a name is there counts: the names are not sorted.
    QDirIterator namen(*ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (namen.hasNext()) {
        namen.next();
        m_namen.insert(namen.fileName().toLower());
    }
}

bool Linkdateinamen::vielleicht(const QString& name) const
{
    const QString n = Pfad::nativ(name);
    if (n.contains(u'/') || Pfad::istAbsolut(n))
        return true;
    return m_namen.contains(n.toLower());
}
