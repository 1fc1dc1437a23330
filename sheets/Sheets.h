#pragma once
// The three sheets by name: one list for the windows, the exporter, the benchmarks and the tests.

enum class TSheet { Calibration, Altitude, Protractor };

// Every sheet, in the order of the main menu's description.
inline constexpr TSheet kAllSheets[] = {TSheet::Calibration, TSheet::Altitude, TSheet::Protractor};

// "calibration", "altitude", "protractor": the sheet's name on the exporter's command line.
const char* SheetName(TSheet sheet);
