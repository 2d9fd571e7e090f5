#ifndef TESTS_FORMATTESTSUPPORT_H
#define TESTS_FORMATTESTSUPPORT_H

// Checks on video format records shared by the format table tests.

#include "MODULES/QT_FORMAT_UTILS/FORMAT_UTILS_Format.h"

// True when every numeric field is 0 and the name is null: the record a
// lookup returns when it finds nothing.
bool IsAllZero(const T_FORMAT_PARAMETERS& f);

#endif // TESTS_FORMATTESTSUPPORT_H
