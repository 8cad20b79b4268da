/*
 * Opens the printer through the factory set for tests, or the default CUPS printer when that
 * function is empty.
 */
#include "platform/printer.h"

#include <utility>

#include "platform/printer_cups.h"

namespace platform {

namespace {

PrinterFactory& Factory() {
  static PrinterFactory factory;
  return factory;
}

}  // namespace

std::unique_ptr<PrinterDc> OpenDefaultPrinter() {
  if (Factory()) return Factory()();
  return OpenCupsDefaultPrinter();
}

void SetPrinterFactoryForTests(PrinterFactory factory) { Factory() = std::move(factory); }

}  // namespace platform
