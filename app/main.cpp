/*
 * Hands the process arguments to drillwick::Main and exits with its status.
 */
#include <QApplication>

#include "app/app.h"

int main(int argc, char** argv)
{
    return drillwick::Main(argc, argv);
}
