/*
 * Reads and writes typed preferences through the store that platform::services() gives. A read
 * falls back to the declaration's default when the store answers with no value. A write goes to
 * the store first, then emits the value's own signal where it has one, and last the general
 * changed() with the key. AppPreference builds on these, turning themes into text and back.
 */
#include "services/app_preference.h"

#include "platform/registry.h"
#include "util/theme/type_util_theme.h"

namespace prefs {

namespace {
platform::PreferencesStore& store()
{
    return platform::services().preferences();
}

void announce(const char* key)
{
    emit PreferenceSignals::instance().changed(QString::fromLatin1(key));
}
}  // namespace

QString read(const Preference<QString>& p)
{
    // An empty stored text counts as a value; the default stands in only for an absent answer.
    return store().getString(QString::fromLatin1(p.key)).value_or(p.defaultValue);
}

std::optional<QString> read(const Preference<std::optional<QString>>& p)
{
    if (auto v = store().getString(QString::fromLatin1(p.key)))
        return v;
    return p.defaultValue;
}

bool read(const Preference<bool>& p)
{
    return store().getBool(QString::fromLatin1(p.key)).value_or(p.defaultValue);
}

bool write(const Preference<QString>& p, const QString& value)
{
    const bool ok = store().setString(QString::fromLatin1(p.key), value);
    // Matched by the declaration's address, not its key: a copy of localeKey would write the same
    // entry but emit only changed().
    if (&p == &localeKey)
        emit PreferenceSignals::instance().localeKeyChanged(value);
    announce(p.key);
    return ok;
}

bool write(const Preference<std::optional<QString>>& p, const std::optional<QString>& value)
{
    const QString key = QString::fromLatin1(p.key);
    // Writing std::nullopt removes the key, while an empty text is still stored as a value.
    const bool ok = value ? store().setString(key, *value) : store().remove(key);
    auto& signals_ = PreferenceSignals::instance();
    if (&p == &appTheme)
        emit signals_.appThemeChanged(value);
    else if (&p == &t5AppTheme)
        emit signals_.t5AppThemeChanged(value);
    else if (&p == &tranSetting)
        emit signals_.tranSettingChanged(value);
    announce(p.key);
    return ok;
}

bool write(const Preference<bool>& p, bool value)
{
    const bool ok = store().setBool(QString::fromLatin1(p.key), value);
    if (&p == &gameDisplay)
        emit PreferenceSignals::instance().gameDisplayChanged(value);
    announce(p.key);
    return ok;
}

}  // namespace prefs

PreferenceSignals& PreferenceSignals::instance()
{
    static PreferenceSignals signals_;
    return signals_;
}

QString AppPreference::getLang() const
{
    return prefs::read(prefs::localeKey);
}

void AppPreference::setLang(const QString& language)
{
    prefs::write(prefs::localeKey, language);
}

const AppTheme* AppPreference::getTheme() const
{
    return type_util::strToThemeStyle(prefs::read(prefs::appTheme));
}

void AppPreference::setTheme(const AppTheme* theme)
{
    // A null theme leaves the saved index in place; clearing it takes prefs::write with
    // std::nullopt.
    if (theme)
        prefs::write(prefs::appTheme, type_util::themeStyleToString(*theme));
}

const T5AppTheme* AppPreference::getT5Theme() const
{
    return type_util::strToT5ThemeStyle(prefs::read(prefs::t5AppTheme));
}

void AppPreference::setT5Theme(const T5AppTheme* theme)
{
    if (theme)
        prefs::write(prefs::t5AppTheme, type_util::t5ThemeStyleToString(*theme));
}
