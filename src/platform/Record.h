#pragma once

#include <QVariantMap>

// A plain record of named fields: data objects, return objects and database rows.
// An absent field reads as an invalid QVariant.
using Record = QVariantMap;
