#!/bin/sh
# Runs a test program under valgrind memcheck and fails only on a memory
# error or a leak.  Valgrind computes the x87 extended format in double
# precision, so the program's own checks of extended arithmetic do not hold
# under it; those run natively as the ordinary tests.
valgrind -q --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,indirect \
    "$@" > /dev/null
[ $? -ne 99 ]
