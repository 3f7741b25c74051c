# What a distributor may want to change, each with a working default: cmake --preset release -DNAME=VALUE
