/*
 * Passes argc and argv to app::ExecutaPrograma and returns its result.
 */
#include "app/Aplicacao.h"

int main(int argc, char** argv) {
    return app::ExecutaPrograma(argc, argv);
}
