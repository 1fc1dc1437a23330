#pragma once
// The papers that the exporter's pages and pictures are drawn on.

enum class TPaper { A4, Letter };
