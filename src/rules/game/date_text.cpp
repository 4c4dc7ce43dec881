/*
 * Turns a year into text, using the era labels that the host supplies.
 */
#include "rules/game/date_text.h"

#include "core/io/calendar.h"
#include "rules/ports/host.h"

namespace rules {

std::string yearText(const Host& host, int year)
{
    std::string text;
    core::appendYearText(text, year, host.label(Label::BeforeYearZero), host.label(Label::AfterYearZero));
    return text;
}

} // namespace rules
