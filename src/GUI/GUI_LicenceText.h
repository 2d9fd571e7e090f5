#ifndef GUI_LICENCETEXT_H
#define GUI_LICENCETEXT_H

// The licence text compiled into the program, shown by the about window.

#include <QString>

QString GetLicenceText();

#endif // GUI_LICENCETEXT_H
