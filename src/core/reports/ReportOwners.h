#pragma once

#include "platform/Storage.h"

#include <QString>

#include <optional>

// Which inspection each report file of the report folder was last saved for. Customer names that
// differ only in blanks or dropped characters share one report file, so the report screen asks
// before a report of one inspection replaces another's. Kept in private storage: the report
// folder holds reports only.
class ReportOwners {
public:
    static constexpr const char* fileName = "reportOwners.json";

    explicit ReportOwners(const Storage& storage);

    // The inspection the report file was last saved for; none when not known.
    std::optional<qint64> owner(const QString& reportFile) const;
    [[nodiscard]] bool setOwner(const QString& reportFile, qint64 inspectionId) const;

private:
    const Storage& m_storage;
};
