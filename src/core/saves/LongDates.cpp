/*
 * Writes a date and time out in words, in one of eight languages. A constant table holds the names
 * of days and months and two fmt patterns for each language; LongDateAndTime finds the row through
 * CalendarOf, fills both patterns by argument name and joins them with a space. Another language
 * needs only another row, placed after the first, which is the fallback.
 */
#include "core/saves/LongDates.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace {

constexpr int NOON = 12;

// The patterns name their arguments, so each language sets its own order and leaves out what it
// does not use. They are read at run time: a misspelt name still compiles, and fmt throws when
// that row is used.
struct Calendar {
    std::array<std::string_view, 2> codes;     // Android still says "in" for Indonesian.
    std::array<std::string_view, 7> weekdays;  // From Sunday.
    std::array<std::string_view, 12> months;   // As they stand after a day's number.
    std::string_view date;                     // Of {weekday}, {day}, {month} and {year}.
    std::string_view time;                     // Of {hour}, {hour12}, {minute}, {second} and {half}.
};

// clang-format off
constexpr Calendar CALENDARS[] = {
    {{"en", "en"},
     {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
      "December"},
     "{weekday}, {month} {day}, {year}", "{hour12}:{minute:02}:{second:02} {half}"},
    {{"fr", "fr"},
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
      "décembre"},
     "{weekday} {day} {month} {year}", "{hour:02}:{minute:02}:{second:02}"},
    {{"nl", "nl"},
     {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"},
     {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november",
      "december"},
     "{weekday} {day} {month} {year}", "{hour:02}:{minute:02}:{second:02}"},
    {{"de", "de"},
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
      "Dezember"},
     "{weekday}, {day}. {month} {year}", "{hour:02}:{minute:02}:{second:02}"},
    {{"es", "es"},
     {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
      "diciembre"},
     "{weekday}, {day} de {month} de {year}", "{hour}:{minute:02}:{second:02}"},
    {{"id", "in"},
     {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"},
     {"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli", "Agustus", "September", "Oktober", "November",
      "Desember"},
     "{weekday}, {day} {month} {year}", "{hour:02}.{minute:02}.{second:02}"},
    {{"ru", "ru"},
     {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
     {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября", "октября", "ноября",
      "декабря"},
     "{weekday}, {day} {month} {year} г.", "{hour}:{minute:02}:{second:02}"},
    {{"pt", "pt"},
     {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
     {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro",
      "dezembro"},
     "{weekday}, {day} de {month} de {year}", "{hour:02}:{minute:02}:{second:02}"},
};
// clang-format on

const Calendar& CalendarOf(std::string_view language) {
    // Codes are compared whole and by case, so "pt" finds its row while "pt-BR" and "PT" fall
    // through to English. A language with a single code repeats it in both places.
    for (const Calendar& calendar : CALENDARS)
        if (std::ranges::find(calendar.codes, language) != calendar.codes.end())
            return calendar;
    return CALENDARS[0];
}

}  // namespace

// The fields are written as they come, with no change of time zone, so the caller converts to
// local time first.
std::string LongDateAndTime(const std::tm& local, std::string_view language) {
    const Calendar& calendar = CalendarOf(language);
    // Hours 0 and 12 both become 12, and 13 becomes 1. The {half} argument then tells midnight
    // from noon: "12" with "AM" or with "PM".
    const int hour12 = local.tm_hour % NOON == 0 ? NOON : local.tm_hour % NOON;
    // std::tm counts months from 0 and years from 1900: weekday 2, month 11, day 29 and year 126
    // give "Tuesday, December 29, 2026" in English. The remainders keep too large an index inside
    // the arrays, but a negative one stays negative and makes at() throw.
    const std::string date =
        fmt::format(fmt::runtime(calendar.date), fmt::arg("weekday", calendar.weekdays.at(local.tm_wday % 7)),
                    fmt::arg("day", local.tm_mday), fmt::arg("month", calendar.months.at(local.tm_mon % 12)),
                    fmt::arg("year", local.tm_year + 1900));
    // 13:05:09 becomes "1:05:09 PM" in English and "13.05.09" in Indonesian. Both hours and the
    // half are passed for each language, and fmt ignores the named arguments that a pattern does
    // not mention.
    const std::string time =
        fmt::format(fmt::runtime(calendar.time), fmt::arg("hour", local.tm_hour), fmt::arg("hour12", hour12),
                    fmt::arg("minute", local.tm_min), fmt::arg("second", local.tm_sec),
                    fmt::arg("half", local.tm_hour < NOON ? "AM" : "PM"));
    return date + " " + time;
}
