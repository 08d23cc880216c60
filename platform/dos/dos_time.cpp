/*
 * Turns seconds since 1970 into the two packed words of a DOS time stamp, by splitting off whole
 * days and working out their calendar date.
 */
#include "platform/dos/dos_time.h"

DosDateTime DosDateTimeOf(std::int64_t seconds) {
  constexpr std::int64_t Day = 86400;
  constexpr std::int64_t Start1980 = 315532800;
  // Without this clamp the year field, year - 1980, could go negative.
  if (seconds < Start1980) seconds = Start1980;
  std::int64_t days = seconds / Day;
  std::int64_t rest = seconds % Day;
  // Civil date from days since 1970, by 400-year eras from 1 March 0000.
  std::int64_t z = days + 719468;
  std::int64_t era = z / 146097;
  std::int64_t dayOfEra = z - era * 146097;
  std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March: day 31 gives index 1 and then day 1, 1 April.
  std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  DosDateTime stamp;
  stamp.date = Word((year - 1980) << 9 | month << 5 | day);
  stamp.time = Word((rest / 3600) << 11 | (rest / 60 % 60) << 5 | (rest % 60) / 2);
  return stamp;
}
