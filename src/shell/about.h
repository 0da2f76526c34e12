#pragma once
// The program's name, version and licence, as the contact box shows them.
#include <QString>

namespace about {

inline const QString kProgramName = QStringLiteral("小学奥数训练考试");
inline const QString kEdition = QStringLiteral("训练考试版");
inline const QString kVersion = QStringLiteral("1.0.0");
inline const QString kLicence = QStringLiteral("MIT 许可证");

} // namespace about
