#pragma once
#include <QString>

class QGuiApplication;

// The screens name their fonts "宋体", "黑体" and "仿宋_GB2312". None of these exists on
// a Debian desktop, and left alone Qt would draw Chinese with the Japanese glyph variant
// of the CJK fonts. installChineseFonts() maps the three names to Simplified Chinese fonts
// and makes Noto Sans CJK SC the application font, whatever the locale.
namespace fonts {

inline const QString kSong = QStringLiteral("宋体");
inline const QString kHei = QStringLiteral("黑体");
inline const QString kFangSong = QStringLiteral("仿宋_GB2312");

inline const QString kSerifSC = QStringLiteral("Noto Serif CJK SC");
inline const QString kSansSC = QStringLiteral("Noto Sans CJK SC");
inline const QString kKai = QStringLiteral("AR PL UKai CN");

// Call once after the QGuiApplication (or QApplication) exists.
void installChineseFonts();

// Loads Qt's own Simplified Chinese translation, so standard buttons read in Chinese.
void installChineseTranslation();

} // namespace fonts
