#pragma once

// The export dialog's reading of the current group's server listing
// (frmExport.Hole_Liste). The export dialog installs itself here once it
// exists; until then, and whenever no FTP host is set, reading the listing
// does nothing and the group keeps its listing.
class Listenabruf
{
public:
    virtual ~Listenabruf() = default;

    // Reads the listing of the current group's "texte" folder on the selected
    // server into the current group's Webliste (Gruppentabelle): sorted by
    // name when it could be read, the failed-listing marker otherwise.
    // typ 1 connects before and disconnects after the read; typ 0 uses the
    // open connection.
    virtual void Hole_Liste(int typ) = 0;

    // Loads the dialog without showing it and fills its two server profiles
    // from the editor profile (Set_FTP), before a listing is read.
    virtual void Set_FTP() = 0;

    // The one instance the program uses.
    static Listenabruf& instanz();
    static void setzen(Listenabruf* abruf);   // does not take ownership; null restores the default
};
