#pragma once
// The local time zone of the process, fixed once at start. Without TZ in the environment the C
// library looks at /etc/localtime again for every conversion of a local date-time (the database
// driver converts every date value it reads): TZ is then set to ":/etc/localtime", the same
// zone, which the library reads once.
void FixLocalTimeZone();
