#pragma once
#include <QIcon>
#include <QList>
#include <QPixmap>

namespace plexor {

// The pictures of the main window's actions, by image index: open, run, about, settings, exit.
QList<QIcon> StandardImages();
// The program's own picture, drawn at the given size.
QPixmap ProgramPicture(int size);
QIcon ProgramIcon();

}  // namespace plexor
