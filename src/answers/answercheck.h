#pragma once
#include <QString>
#include <optional>

// Whether a typed answer equals the standard answer (absent never matches).
bool answersMatch(const QString &typed, const std::optional<QString> &standard, bool caseFolding);
