import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Firmware must operate within the target microcontroller's flash/RAM budget", category: "constraint" },
    {
      text: "Define connectivity protocol (Wi-Fi, BLE, Zigbee, LoRaWAN, cellular) and its power/range tradeoffs",
      category: "functional",
    },
    { text: "Support secure over-the-air (OTA) firmware updates with rollback on failure", category: "functional" },
    { text: "Define expected battery life / power budget for the device under normal use", category: "constraint" },
    { text: "Device must fail safely (defined behavior) on sensor fault or connectivity loss", category: "constraint" },
    {
      text: "Provision each device with a unique identity/credentials rather than a shared secret",
      category: "preference",
    },
  ],
  ambiguityChecklist: [
    {
      field: "connectivity protocol",
      description:
        "The connectivity protocol (Wi-Fi, BLE, Zigbee, Thread/Matter, LoRaWAN, NB-IoT/LTE-M, wired) is unspecified",
      isResolved: resolvedBy(
        /\b(wi-?fi|wlan|ble|bluetooth|zigbee|z-wave|thread|matter|lora(?:wan)?|sigfox|nb-iot|lte-m|lte|cellular|4g|5g|ethernet|rs-?485|modbus|can ?bus|usb|mqtt|offline only|no connectivity)\b/i,
      ),
    },
    {
      field: "power source",
      description:
        "How the device is powered (coin cell, rechargeable battery, mains, USB, PoE, solar or energy harvesting) is unspecified",
      isResolved: resolvedBy(
        /\b(batter(?:y|ies)|coin cell|cr2032|aa|aaa|li-?ion|lipo|rechargeable|mains|wall (?:power|plug)|usb[- ]powered|usb power|poe|power over ethernet|solar|energy harvesting|12 ?v|24 ?v|5 ?v|plugged in)\b/i,
      ),
    },
    {
      field: "target hardware platform",
      description:
        "The target microcontroller or board (ESP32, nRF52, STM32, RP2040, Raspberry Pi, custom PCB) is unspecified",
      isResolved: resolvedBy(
        /\b(esp32|esp8266|nrf52\d*|nrf53\d*|nrf91\d*|stm32\w*|rp2040|rp2350|raspberry pi|pico|arduino|atmega\w*|samd\d*|pic\d*|microcontroller|mcu|soc|custom (?:pcb|board)|dev(?:elopment)? board|jetson|beaglebone)\b/i,
      ),
    },
    {
      field: "environmental conditions",
      description:
        "The operating environment (indoor, outdoor, temperature range, humidity, water and dust exposure, vibration) is unspecified",
      isResolved: resolvedBy(
        /\b(indoors?|outdoors?|outside|weather(?:proof)?|waterproof|water[- ]resistant|ip6\d|ip5\d|dust|humid(?:ity)?|temperature range|-?\d+ ?° ?c|freezing|heat|vibration|industrial|automotive|underwater|rain)\b/i,
      ),
    },
    {
      field: "data/cloud backend",
      description:
        "Where device data goes (AWS IoT, Azure IoT Hub, an MQTT broker, a custom backend, local only) is unspecified",
      isResolved: resolvedBy(
        /\b(aws iot|azure iot|iot hub|google cloud|mqtt|broker|home assistant|thingsboard|node-red|influxdb|backend|cloud|server|api|local only|on[- ]device only|edge gateway|gateway)\b/i,
      ),
    },
    {
      field: "manufacturing scale",
      description:
        "The production volume (one-off prototype, small batch of tens or hundreds, thousands, mass production) is unspecified",
      isResolved: resolvedBy(
        /\b(prototype|proof of concept|poc|one[- ]off|single (?:unit|device)|hobby|small batch|pilot run|\d[\d,]*k? (?:units|devices|boards)|hundreds|thousands|mass production|volume production|manufactur(?:e|ing) at scale)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "hardware schematic/PCB design",
      dependsOn: [],
      note: "Schematic and board layout for the MCU, radio, sensors and power circuitry, designed for the target manufacturer's rules",
    },
    {
      component: "bootloader",
      dependsOn: ["hardware schematic/PCB design"],
      note: "Verifies firmware signatures at boot and switches between A/B image slots, falling back to the last good image",
    },
    {
      component: "firmware application layer",
      dependsOn: ["bootloader"],
      note: "Application logic on an RTOS or bare-metal loop: state machine, scheduling, power states and fault handling",
    },
    {
      component: "sensor/actuator drivers",
      dependsOn: ["firmware application layer"],
      note: "Drivers for each sensor and actuator over I2C, SPI, UART or GPIO, with calibration and fault detection",
    },
    {
      component: "connectivity stack",
      dependsOn: ["firmware application layer"],
      note: "Radio and network stack with reconnect and backoff logic, offline buffering and TLS to the backend",
    },
    {
      component: "device provisioning service",
      dependsOn: ["connectivity stack"],
      note: "Assigns each device a unique identity and certificate at the factory or first boot and registers it with the backend",
    },
    {
      component: "cloud/edge ingestion backend",
      dependsOn: ["connectivity stack"],
      note: "Receives telemetry over MQTT or HTTPS, authenticates devices, stores time series and sends commands back",
    },
    {
      component: "OTA update pipeline",
      dependsOn: ["bootloader", "cloud/edge ingestion backend"],
      note: "Builds, signs and rolls out firmware in staged waves, tracking success per device and halting on failures",
    },
    {
      component: "companion app / dashboard",
      dependsOn: ["cloud/edge ingestion backend"],
      note: "App or web dashboard for setup, live status, history, alerts and device settings",
    },
    {
      component: "enclosure and power design",
      dependsOn: ["hardware schematic/PCB design"],
      note: "Housing, ingress protection, mounting, antenna placement, battery or supply and thermal management",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "memory/flash budget",
      note: "Budget flash for two firmware images (A/B OTA) plus configuration, and RAM for stacks, buffers and TLS sessions, keeping 20-30% headroom for updates",
      category: C,
    },
    {
      aspect: "connectivity protocol tradeoffs",
      note: "Weigh range, data rate, power and infrastructure: BLE for phone pairing, Wi-Fi for high data rate on mains, LoRaWAN or NB-IoT for long range on battery",
      category: F,
    },
    {
      aspect: "RTOS vs bare-metal",
      note: "Use a bare-metal loop for simple single-task devices and an RTOS (Zephyr, FreeRTOS) when networking, sensors and UI run concurrently",
      category: F,
    },
    {
      aspect: "power management",
      note: "Design for deep sleep most of the time, with wake on timer or interrupt, batched transmissions and measured current in every state",
      category: C,
    },
    {
      aspect: "OTA update safety",
      note: "Download updates to a second slot, verify signature and integrity before switching, and roll back automatically if the new image fails its health check",
      category: F,
    },
    {
      aspect: "sensor calibration and drift",
      note: "Calibrate sensors at production or first use, store calibration per device, and plan periodic recalibration or drift compensation",
      category: F,
    },
    {
      aspect: "bus protocol selection",
      note: "Consider I2C for low-speed sensors, SPI for displays and fast ADCs and UART for modules, watching bus length, pull-ups and address conflicts",
      category: P,
    },
    {
      aspect: "clock/timing accuracy",
      note: "Consider an RTC with a crystal for timestamps, periodic network time sync and clock-drift tolerance in scheduled wake-ups",
      category: P,
    },
    {
      aspect: "manufacturing test/provisioning",
      note: "Plan an end-of-line test fixture that flashes firmware, tests every sensor and radio, injects unique credentials and records results per serial number",
      category: C,
    },
  ],
  uxConsiderations: [
    {
      aspect: "first-time setup flow",
      note: "Make pairing and network setup take a few steps from the companion app (BLE provisioning, QR code), with clear recovery when it fails",
      category: F,
    },
    {
      aspect: "status feedback without a screen",
      note: "Define what LEDs, sounds or haptics signal for each state (pairing, connected, offline, low battery, error) and document it on a card in the box",
      category: F,
    },
    {
      aspect: "companion app clarity",
      note: "Show device state, last-seen time and battery level plainly in the app, and explain every alert with a recommended action",
      category: P,
    },
    {
      aspect: "offline/degraded connectivity behavior",
      note: "Keep core functions working locally when the network or cloud is down, buffer data for later upload, and show the user that the device is offline",
      category: F,
    },
    {
      aspect: "physical accessibility",
      note: "Consider buttons that are easy to find and press, tactile markings, LED colours distinguishable by colour-blind users, and sounds as well as lights",
      category: P,
    },
    {
      aspect: "notification fatigue",
      note: "Consider thresholds, hysteresis and quiet hours for alerts so a noisy sensor does not flood the user with notifications",
      category: P,
    },
  ],
  securityConsiderations: [
    {
      aspect: "unique device credentials",
      note: "Give every device its own key pair or certificate, ideally generated in a secure element, so one compromised device does not expose the fleet",
      category: C,
    },
    {
      aspect: "firmware signing",
      note: "Sign firmware images with keys kept offline or in an HSM, and have the bootloader reject unsigned or downgraded images",
      category: C,
    },
    {
      aspect: "transport encryption",
      note: "Encrypt device-to-cloud traffic with TLS 1.2+ or DTLS and mutual authentication, and use encrypted, authenticated pairing for BLE",
      category: C,
    },
    {
      aspect: "secure boot and debug port lockdown",
      note: "Enable secure boot and flash read-out protection, and disable or lock JTAG/SWD and serial consoles on production units",
      category: C,
    },
    {
      aspect: "default credentials",
      note: "Ship no shared default passwords (banned under rules such as the UK PSTI Act and EN 303 645); use per-device secrets or force a change at setup",
      category: C,
    },
    {
      aspect: "key/secret storage",
      note: "Keep private keys and tokens in a secure element or protected flash region, never in plain firmware images or logs",
      category: C,
    },
    {
      aspect: "fleet revocation",
      note: "Be able to revoke a single device's credentials and block it at the backend, and rotate fleet-wide keys through OTA",
      category: F,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "industrial design",
      note: "Shape the enclosure around real use (mounting, grip, cable exit, antenna clearance) and a form that fits the space it lives in",
      category: P,
    },
    {
      aspect: "indicator/light language",
      note: "Design a small, consistent vocabulary of light colours and patterns (steady, slow pulse, fast blink) that users can learn quickly",
      category: P,
    },
    {
      aspect: "unboxing and first impression",
      note: "Consider packaging that shows the device first, with a quick-start card and the setup QR code in view",
      category: P,
    },
    {
      aspect: "brand consistency across app and device",
      note: "Match colours, icons and naming between the device's indicators, the packaging and the companion app so they feel like one product",
      category: P,
    },
    {
      aspect: "sound design for alerts",
      note: "Consider distinct, pleasant tones for confirmations versus warnings, with volume control and a clear difference from common household sounds",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "connectivity loss testing",
      note: "Test network drops mid-transmission, long outages, router reboots and roaming, verifying reconnect, buffering and no data loss or duplication",
      category: F,
    },
    {
      aspect: "power cycle and brownout testing",
      note: "Cut power at random points, including during flash writes and OTA, and run at low supply voltage to verify no corruption or lock-ups",
      category: C,
    },
    {
      aspect: "OTA rollback testing",
      note: "Deliver corrupted, unsigned, interrupted and crashing updates and confirm the device stays on or returns to a working image",
      category: F,
    },
    {
      aspect: "environmental stress testing",
      note: "Test across the rated temperature and humidity range, plus drop, vibration and ingress tests to the claimed IP rating",
      category: C,
    },
    {
      aspect: "battery life validation",
      note: "Measure current profiles in every state with a power analyser and verify the battery-life claim with a real duty cycle, not datasheet figures",
      category: F,
    },
    {
      aspect: "sensor accuracy verification",
      note: "Compare readings against a calibrated reference across the operating range and over time, and document accuracy and drift",
      category: F,
    },
    {
      aspect: "fleet-scale failure modes",
      note: "Consider simulating thousands of devices reconnecting at once after an outage, and add jittered backoff so the backend is not overwhelmed",
      category: P,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "battery life vs high-power connectivity",
      note: "Multi-year or months-long battery life stated alongside always-on Wi-Fi, cellular streaming, GPS tracking or video is a known-infeasible combination — those radios draw tens to hundreds of milliamps, draining small batteries in days.",
      category: C,
      triggerA:
        /\b(\d+[- ](?:years?|months?) (?:of )?battery|battery (?:life )?of \d+ (?:years?|months?)|years on (?:a|one) (?:battery|coin cell)|coin cell|cr2032|aa batter(?:y|ies))\b/i,
      triggerB:
        /\b(always[- ]on (?:wi-?fi|connection|cellular)|wi-?fi|lte|4g|5g|cellular|gps|video|camera stream(?:ing)?|streaming|real[- ]time (?:tracking|streaming))\b/i,
    },
    {
      aspect: "timeline vs custom PCB manufacturing",
      note: "An extremely short timeline (days to two weeks) alongside a custom PCB or manufactured product is high-risk — board fabrication and assembly, component lead times, enclosure tooling and certification (FCC/CE) each take weeks.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|next week|in (?:a|one|two|2) (?:days?|weeks?)|overnight|asap)\b/i,
      triggerB:
        /\b(custom (?:pcb|board|enclosure)|pcb|manufactur(?:e|ed|ing)|production run|injection mo(?:u)?ld(?:ed|ing)?|fcc|ce mark(?:ing)?|certification)\b/i,
    },
    {
      aspect: "no budget vs mass manufacturing",
      note: "A near-zero budget alongside mass manufacturing (thousands of units, injection-moulded enclosures, certification) is a known-infeasible combination — tooling, component stock, compliance testing and minimum order quantities need substantial up-front capital.",
      category: C,
      triggerA:
        /\b(?:no|zero|shoestring|minimal|tiny|very small|very tight|limited)\s+budget\b|\bbootstrap(?:ped|ping)?\b/i,
      triggerB:
        /\b(mass (?:production|manufactur(?:e|ing))|volume production|\d[\d,]*k units|thousands of (?:units|devices)|injection mo(?:u)?ld(?:ed|ing)?|retail launch)\b/i,
    },
  ],
};
