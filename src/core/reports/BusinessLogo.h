#pragma once

#include "platform/Record.h"
#include "platform/Storage.h"

#include <QString>

// The business logo: one picture file directly in the root of private storage, named by the
// profile's logoFile. The root holds at most that one logo file of the profile.
namespace BusinessLogo {

// The logo file name the report places: logoFile when it is neither NULL, empty nor a single
// blank and names a file that exists; otherwise empty.
QString placedLogo(const Storage& storage, const Record& profile);

// The file work of saving a newly picked logo: deletes the stored logo's file, then copies the
// picked file into the root of private storage under its own name. A name taken by another file
// is never overwritten; the copy then takes the first free name "name-2.ext", "name-3.ext"...
// Returns the name to store in logoFile: empty when the copy failed.
QString replace(const Storage& storage, const QString& storedName, const QString& pickedPath);

} // namespace BusinessLogo
