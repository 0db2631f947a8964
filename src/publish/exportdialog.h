#pragma once

// The export dialog's entry that start-up calls: loads the editor profile's
// two FTP servers (importing its old password files once), writes their hosts
// into the upload entries of the open key windows (Ftp_Menueeintrag_fuer) and
// shows them in the export dialog when one exists. It also installs the
// reading of a group's server listing, which start-up uses next.
void Set_FTP();
