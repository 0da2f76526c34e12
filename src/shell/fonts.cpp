/*
 * Points the screens' Chinese font names at installed Simplified Chinese families, sets the
 * application font, and loads Qt's Chinese translation; each call changes process-wide state.
 */
#include "shell/fonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace fonts {

void installChineseFonts()
{
    QFont::insertSubstitutions(kSong, {kSerifSC, kSansSC});
    QFont::insertSubstitutions(kHei, {kSansSC});
    QFont::insertSubstitutions(kFangSong, {kKai, kSerifSC});
    QFont::insertSubstitutions(kSansSC, {kSansSC});
    QFont app(kSansSC);
    app.setPointSize(9);
    QGuiApplication::setFont(app);
}

void installChineseTranslation()
{
    // The application owns the translator, so it lives as long as it stays installed; a failed
    // load deletes it and Qt's untranslated texts remain.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace fonts
