// The report's layout file ("data\chart\<language>\chart.dat" for brains 1
// and 2, chart2.dat for brain 3): where the report pictures keep the
// player's name, the activity columns, the rows, the row sums and the
// percentages, and which activity fills which cells.
//
//   #NAMELEFTX 20   #NAMETOPY 40          the name in the headers
//   #WIDTH 60       #HEIGHT 40            one column, one row
//   #LEFTX 200      #TOPY 10              where column 1 and row 1 start
//   #SUMLEFTX 480   #SUMWIDTH 70          the row-sum box
//   #PERCENTLEFTX 560 #PERCENTWIDTH 70    the row-percentage box
//   #BOTTOMSUMTOPY 300                    the line of activity percentages
//   #BUTTONTOPY 420                       the column buttons
//   #NUMGAMES 2
//   #NAROWS 1 4                           rows without sums
//   #NASUMCOLS 0
//   #NAPERCENTCOLS 1 3                    columns without a percentage
//   #GAME1 #NAME RHYME_BUILDER #COL 1 #ROWS 2 1 3
//   #GAME2 #NAME THE_WORD_MAKER #COL 2 #ROWS 1 2
//
// Columns and rows count from 1. The file is bounded as it is read: a list
// keeps only the numbers it really holds, sections stop at the first one
// missing, and a section whose key is not an activity of the catalogue or
// whose column lies outside the grid is left out, as is a row outside it
// (each with a line in the debug log). Places and sizes are kept within
// kChartCoordinateLimit.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The grid of cells a layout may fill.
inline constexpr int kChartColumns = 20;
inline constexpr int kChartRows = 100;
// Places and sizes beyond this either way are taken as this.
inline constexpr int kChartCoordinateLimit = 1000000;

struct ChartSection {
  std::string key;
  int statIndex = 0;  // the key's stats index, 0-16
  int column = 0;     // 1..kChartColumns
  std::vector<int> rows;  // each 1..kChartRows
};

struct ChartLayout {
  int nameLeftX = 0;
  int nameTopY = 0;
  int width = 0;
  int height = 0;
  int leftX = 0;
  int topY = 0;
  int sumLeftX = 0;
  int sumWidth = 0;
  int percentLeftX = 0;
  int percentWidth = 0;
  int bottomSumTopY = 0;
  int buttonTopY = 0;
  std::vector<int> naRows;
  std::vector<int> naSumColumns;
  std::vector<int> naPercentColumns;
  std::vector<ChartSection> sections;
};

// The file for the record's brain number: chart.dat for brains 1 and 2,
// chart2.dat for any other.
std::string ChartFileName(int brainNumber, const char* languageFolder);

// Reads an open layout file, named `fileName` in its messages. A missing
// number is 0; a missing list is empty. A missing number, a count the file
// does not hold or a value outside its range is said once (CBadFileNotice);
// a section that names no activity or lies outside the grid is left out.
ChartLayout ReadChartLayout(std::FILE* file, const char* fileName = "chart.dat");
