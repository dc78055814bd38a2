CAN Gateway;Sample labels of the CAN gateway, installed modules (7 bytes)
Byte 00 Bit 0 Engine control module
Byte 00 Bit 1 Transmission control module
Byte 00 Bit 2 ABS / ESP
Byte 00 Bit 3 Airbag
Byte 00 Bit 4 Steering angle sensor
Byte 00 Bit 5 Parking brake
Byte 00 Bit 6 Level control
Byte 00 Bit 7 All-wheel drive
Byte 01 Bit 0 Instrument cluster
Byte 01 Bit 1 Central electronics
Byte 01 Bit 2 Comfort system
Byte 01 Bit 3 Steering column electronics
Byte 01 Bit 4 Climatronic
Byte 01 Bit 5 Parking aid
Byte 01 Bit 6 Trailer module
Byte 01 Bit 7 Headlight range control
Byte 02 Bit 0 Radio
Byte 02 Bit 1 Navigation
Byte 02 Bit 2 Telephone
Byte 02 Bit 3 Voice control
Byte 02 Bit 4 Digital sound package
Byte 02 Bit 5 TV tuner
Byte 02 Bit 6 Satellite radio
Byte 02 Bit 7 Media interface
Byte 03 Bit 0 Door module driver
Byte 03 Bit 1 Door module passenger
Byte 03 Bit 2 Door module rear left
Byte 03 Bit 3 Door module rear right
Byte 03 Bit 4 Seat memory driver
Byte 03 Bit 5 Seat memory passenger
Byte 03 Bit 6 Tailgate control
Byte 03 Bit 7 Sunroof
Byte 04 Bit 0 Battery monitoring
Byte 04 Bit 1 Energy management
Byte 04 Bit 2 Tyre pressure monitoring
Byte 04 Bit 3 Adaptive cruise control
Byte 04 Bit 4 Lane assist
Byte 04 Bit 5 Side assist
Byte 04 Bit 6 Night vision
Byte 04 Bit 7 Rear view camera
Byte 05 Bit 0 Keyless entry
Byte 05 Bit 1 Immobilizer
Byte 05 Bit 2 Alarm / anti-theft
Byte 05 Bit 3 Auxiliary heater
Byte 05 Bit 4 Reserve
Byte 05 Bit 5 Reserve
Byte 05 Bit 6 Reserve
Byte 05 Bit 7 Wake-up by CAN
Byte 06 Bit 0 Gateway in transport mode
Byte 06 Bit 1 Diagnostic CAN terminating resistor
Byte 06 Bit 2 Reserve
Byte 06 Bit 3 Reserve
Byte 06 Bit 4 Reserve
Byte 06 Bit 5 Reserve
Byte 06 Bit 6 Reserve
Byte 06 Bit 7 Reserve

