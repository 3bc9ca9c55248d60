// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace pelisato {

// What decides where Anthy keeps what it learns: the process's HOME and XDG_DATA_HOME, and
// the home folder of the account in the password database.
struct LearningFolderPlaces
{
    QString home;
    QString xdgDataHome;
    QString accountHome;
};

// The places of this process.
LearningFolderPlaces currentLearningFolderPlaces();

// The folder Anthy writes its ".anthy" folder into: HOME when it names a writable folder,
// otherwise "pelisato" in the XDG data folder (created here), otherwise empty: no folder of the
// user's can take it, and Anthy must not be pointed anywhere.
QString anthyLearningFolder(const LearningFolderPlaces &places);

} // namespace pelisato
